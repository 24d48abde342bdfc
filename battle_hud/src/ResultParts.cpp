/*
 * Gives the result screen's pieces lookups and switches that tolerate a missing piece: without
 * sound manager, player state, object, component or clip they do nothing or answer false or null.
 * Panel calls go through screen.typeObject, so they take effect once a panel has been shown.
 */
#include "ResultParts.h"

#include "battle_hud/BattleResult.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"
#include "engine/ui/TouchArea.h"
#include "shell/LanguageMgr.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"

#include <algorithm>

namespace battle_hud::result {

void playEffect(const char* name) {
    if (auto* s = shell::SoundManager::my.get()) s->effectSoundPlay(name);
}

bool hasTutorial(const std::string& id) {
    const auto& info = shell::UserData::userInfo;
    return info && std::find(info->tutorialListInfo.begin(), info->tutorialListInfo.end(), id) !=
                       info->tutorialListInfo.end();
}

// The Korean text is itself the lookup key, so changing its wording changes the lookup.
std::string text(const char* korean) { return shell::LanguageMgr::_Instance().getInCodeLanguageString(korean); }

engine::GameObject* part(const BattleResult& screen, const std::string& path) {
    engine::Transform* t = screen.transform()->find(path);
    return t ? t->gameObject() : nullptr;
}

engine::Animation* panelAnimation(const BattleResult& screen) {
    return screen.typeObject ? screen.typeObject->getComponent<engine::Animation>() : nullptr;
}

void setPanelClip(const BattleResult& screen, const std::string& clip, bool play) {
    engine::Animation* a = panelAnimation(screen);
    if (!a) return;
    // Set even when the panel lacks the clip; the hasClip check guards playing alone.
    a->defaultClip = clip;
    if (play && a->hasClip(clip)) a->play(clip);
}

void setTouchCollider(const BattleResult& screen, bool on) {
    if (engine::GameObject* g = part(screen, "Victory/TouchCollider"))
        if (auto* area = g->getComponent<engine::ui::TouchArea>()) area->setEnabled(on);
}

}  // namespace battle_hud::result
