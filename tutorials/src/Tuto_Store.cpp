#include "tutorials/Tuto_Store.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "shell/VelLib.h"
#include "shell/UserInfo.h"
#include "tutorials/TutorialLockIcon.h"
#include "tutorials/TutorialManager.h"

namespace tutorials {

namespace wait = engine::wait;

void Tuto_Store::describe(engine::TypeInfo<Tuto_Store>& t) {
    t.base<engine::Behaviour>();
    t.method("OnTouch", &Tuto_Store::OnTouch);
    t.routine("Start_TutoStore", &Tuto_Store::Start_TutoStore);
}

void Tuto_Store::onEnable() {
    ELOG_INFO("shop overlay: shown");
    startRoutine("Start_TutoStore");
}

// Hidden half way (the sequence's routines stop with the panel): nothing of it stays on screen,
// and the next enabling starts from the beginning.
void Tuto_Store::onDisable() {
    _bTouchEnable = false;
    removeText();
    pointAt(nullptr);
}

void Tuto_Store::OnTouch() {
    if (_bTouchEnable) _bTouchEnable = false;
}

engine::wait::Awaiter Tuto_Store::tapWait() {
    _bTouchEnable = true;
    return wait::until([this] { return !_bTouchEnable; });
}

void Tuto_Store::showText(int row) {
    removeText();
    textBox_ = TutorialManager::textBox(kSheet, row, TutorialManager::uiCamera("shop overlay"));
}

void Tuto_Store::removeText() {
    if (textBox_) textBox_->sendMessage("despawn");
    textBox_.reset();
}

void Tuto_Store::pointAt(const char* button) {
    // The manager as found before: when the run ends it may be gone before this panel.
    TutorialManager* m = TutorialManager::my.get();
    if (!arrowButton_.empty() && m) m->tutorialGuideSetActive(false, arrowButton_, false);
    arrowButton_.clear();
    if (!button) return;
    m = TutorialManager::My();
    if (m) m->tutorialGuideSetActive(true, button, false);
    arrowButton_ = button;
}

void Tuto_Store::hideShopBadges() {
    TutorialManager* m = TutorialManager::My();
    if (!m) return;
    for (const char* button : {kShop, kAltar, kForge}) m->tutorialLockIconSetActive(false, button);
}

engine::Routine Tuto_Store::Start_TutoStore() {
    co_await wait::seconds(kFirstWait);
    showText(0);
    co_await tapWait();
    removeText();
    for (const Unlock& u : kUnlocks) {
        if (TutorialManager* m = TutorialManager::My()) m->tutorialUnLock(u.button, shell::CustomDelegate());
        co_await wait::seconds(u.waitAfter);
    }
    // The shop, the altar, the forge, and the shop once more, a text each.
    const std::array<const char*, 4> pointed{kShop, kAltar, kForge, kShop};
    for (size_t i = 0; i < pointed.size(); ++i) {
        showText(static_cast<int>(i) + 1);
        pointAt(pointed[i]);
        co_await tapWait();
    }
    pointAt(nullptr);
    for (int row : {5, 6}) {
        showText(row);
        co_await tapWait();
    }
    removeText();
    hideShopBadges();
    gameObject()->setActive(false);
    recordStep();
}

// The record "on success": the player's list gets the id only when the server answers "1".
void Tuto_Store::recordStep() {
    if (!shell::VelLib::setTutorialListUpdate(kId)) {
        ELOG_WARN("shop overlay: {} is not recorded; the overlay runs again at the next home check", kId);
        return;
    }
    ELOG_INFO("shop overlay: tutorial {} recorded", kId);
    hideRecordedBadges();
}

// Every badge the record unlocks, not only the five of the sequence: the hub's badges started
// (and stayed) before the record, and would otherwise wait for the next start to hide.
void Tuto_Store::hideRecordedBadges() {
    TutorialManager* m = TutorialManager::My();
    if (!m) return;
    for (const std::string& button : TutorialLockIcon::buttonsUnlockedBy(kId)) m->tutorialLockIconSetActive(false, button);
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::Tuto_Store)
