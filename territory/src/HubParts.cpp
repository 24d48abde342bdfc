/*
 * Looks up objects by path, from the root object "GameScene" or from the hub's own transform, and
 * changes what it finds. A lookup yields null when the object is missing, and setShown and
 * setLabel accept that null and do nothing, so callers nest the two without a check of their own.
 * showUnderGameScene is for content that has to exist, so it logs a miss instead.
 */
#include "HubParts.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/UserInfo.h"
#include "territory/MainUI.h"

#include <algorithm>

namespace territory::hub {

engine::GameObject* underGameScene(std::string_view path) {
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(std::string(path)) : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* child(const MainUI& hub, std::string_view path) {
    auto* t = hub.transform()->find(std::string(path));
    return t ? t->gameObject() : nullptr;
}

void setShown(engine::GameObject* go, bool on) {
    if (go) go->setActive(on);
}

void showUnderGameScene(std::string_view path) {
    if (auto* go = underGameScene(path)) go->setActive(true);
    else ELOG_ERROR("content error: the hub has no \"GameScene/{}\" to show", path);
}

std::string inCode(std::string_view text) { return shell::LanguageMgr::Instance().getInCodeLanguageString(text); }

void okDialog(std::string_view text) { shell::PublicPopup::okPopupOpen(inCode(text)); }

// Compares whole id strings one after another; an empty record gives false.
bool recorded(const shell::UserInfo& u, std::string_view id) {
    return std::find(u.tutorialListInfo.begin(), u.tutorialListInfo.end(), id) != u.tutorialListInfo.end();
}

void setLabel(engine::GameObject* go, const std::string& text) {
    if (auto* label = go ? go->getComponent<engine::ui::Label>() : nullptr) label->setText(text);
}

}  // namespace territory::hub
