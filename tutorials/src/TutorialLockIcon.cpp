/*
 * Manages the lock badge that sits under a button until its tutorial has been recorded. A flat
 * table links button names to tutorial ids; start() looks up the parent's name there and either
 * hides the badge or registers it in TutorialManager's tutorialLockIconDic. From then on the
 * manager finds the badge by button name and runs unLock() on it, which plays the effect, hides
 * the badge and calls back. A touch on a badge still in place goes to tutoLockTouch(), which may
 * explain the lock in a popup.
 */
#include "tutorials/TutorialLockIcon.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Widget.h"
#include "shell/LanguageMgr.h"
#include "shell/PublicPopup.h"
#include "shell/SoundManager.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>

namespace tutorials {

// Names stand at even positions and their ids right after them, so entries must be added in pairs
// or later lookups shift. Ids may repeat: 33000 opens seven buttons, Button_Mail and Button_Quest
// among them.
const std::array<std::string, 2 * TutorialLockIcon::kPairs> TutorialLockIcon::lockIconUnLockTutoIndex{
    "ButtonD",        "33000",  "Button_Mail",   "33000",  "Button_Defence", "210000", "Button_VIP",  "33000",
    "Button_Record",  "33000",  "ButtonB",       "230000", "ConQuest",       "150000", "ButtonA",     "220000",
    "ButtonC",        "33000",  "Button_Charge", "33000",  "User_Info",      "end",    "Button_Boss", "end",
    "Button_Guild",   "end",    "Button_Plunder", "36000", "ButtonE",        "150000", "Button_Quest", "33000",
    "ON_Button_A",    "150000", "ON_Button_B",   "150000", "ON_Button_C",    "150000", "ON_Button_D", "150000",
    "ON_Button_E",    "150000", "Option",        "150000", "OptionL",        "150000",
};

void TutorialLockIcon::describe(engine::TypeInfo<TutorialLockIcon>& t) {
    t.base<engine::Behaviour>();
    t.method("tutoLockTouch", &TutorialLockIcon::tutoLockTouch);
}

// An unlisted name gives an empty id, which unlockedAtStart() treats as not unlocked, so such a
// badge stays visible.
std::string TutorialLockIcon::unlockId(const std::string& buttonName) {
    for (size_t i = 0; i + 1 < lockIconUnLockTutoIndex.size(); i += 2)
        if (lockIconUnLockTutoIndex[i] == buttonName) return lockIconUnLockTutoIndex[i + 1];
    return "";
}

std::vector<std::string> TutorialLockIcon::buttonsUnlockedBy(const std::string& id) {
    std::vector<std::string> buttons;
    for (size_t i = 0; i + 1 < lockIconUnLockTutoIndex.size(); i += 2)
        if (lockIconUnLockTutoIndex[i + 1] == id) buttons.push_back(lockIconUnLockTutoIndex[i]);
    return buttons;
}

std::string TutorialLockIcon::touchText(const std::string& buttonName) {
    if (buttonName == "Button_Boss" || buttonName == "Button_Guild") return "1지역 클리어 후 이용가능 합니다.";
    if (buttonName == "ButtonA") return "혼돈의 대륙 클리어 후 오픈됩니다.";
    if (buttonName == "ButtonB") return "준비중입니다.";
    return "";
}

std::string TutorialLockIcon::buttonName() const {
    engine::Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->name() : std::string();
}

bool TutorialLockIcon::unlockedAtStart(const std::string& id) const {
    if (id.empty()) return false;
    // Not an id from the player's list: these badges hide only when the manager reports that no
    // tutorial is running, and stay if there is no manager.
    if (id == kEndId) {
        TutorialManager* manager = TutorialManager::My();
        return manager && !manager->IsTutorial();
    }
    const auto& info = shell::UserData::userInfo;
    if (!info) return false;
    return std::find(info->tutorialListInfo.begin(), info->tutorialListInfo.end(), id) != info->tutorialListInfo.end();
}

// Hidden when its tutorial is recorded (or, for "end", when none runs); otherwise registered
// under its button's name, where the first badge to register keeps the name.
void TutorialLockIcon::start() {
    const std::string button = buttonName();
    if (unlockedAtStart(unlockId(button))) {
        gameObject()->setActive(false);
        return;
    }
    if (TutorialManager* manager = TutorialManager::My()) manager->tutorialLockIconDic.try_emplace(button, gameObject());
}

// The callback is taken by value so that the coroutine still owns it after the waits. It runs
// last, with no wait between hiding the badge and the call.
engine::Routine TutorialLockIcon::unLock(shell::CustomDelegate del) {
    const std::string& own = gameObject()->name();
    if (own != kIconName && own != kTapName) {
        ELOG_ERROR("content error: the lock badge of \"{}\" is named \"{}\", neither \"{}\" nor \"{}\"; it stays locked",
                   buttonName(), own, kIconName, kTapName);
        // The name must equal the one TutorialManager::tutorialUnLock() gives startRoutine().
        stopRoutine("unLock");  // takes effect at the first wait: the effect still shows
    }
    engine::Transform* effect = transform()->find(kEffect);
    if (effect) effect->gameObject()->setActive(true);
    else ELOG_ERROR("content error: the lock badge of \"{}\" has no \"{}\"", buttonName(), kEffect);
    if (shell::SoundManager::my) shell::SoundManager::my->effectSoundPlay(kSound);
    co_await engine::wait::seconds(kFadeAt);
    if (auto* sprite = gameObject()->getComponent<engine::ui::Widget>()) sprite->setAlpha(kFadedAlpha);
    co_await engine::wait::seconds(kHideAfterFade);
    if (effect) effect->gameObject()->setActive(false);
    gameObject()->setActive(false);
    if (del) del();
}

// The text is chosen by the name of the touched object's parent, the button; an empty text means
// no popup.
void TutorialLockIcon::tutoLockTouch(engine::GameObject* go) {
    if (CharRoomTutorialControll::isCharRoomTutorial) return;
    engine::Transform* parent = go ? go->transform()->parent() : nullptr;
    if (!parent) return;
    const std::string text = touchText(parent->gameObject()->name());
    if (text.empty()) return;
    shell::PublicPopup::okPopupOpen(shell::LanguageMgr::_Instance().getInCodeLanguageString(text));
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialLockIcon)
