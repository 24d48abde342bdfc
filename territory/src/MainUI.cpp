/*
 * Runs the hub menu and hands most of its work to helpers: HubButtons for touches, EventOffer for
 * the event draw, HubBadges for mail and ReviewReward for pauses. These get the hub by reference,
 * so the state they share lives in this object. Enabling the hub refreshes the labels, starts the
 * tutorial check and then, unless a tutorial is running, scans for an event and checks the mail
 * badge. Disabling it cancels the countdown and closes the open sub-window.
 */
#include "territory/MainUI.h"

#include "EventOffer.h"
#include "HubBadges.h"
#include "HubButtons.h"
#include "HubParts.h"
#include "ReviewReward.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "shell/Char.h"
#include "shell/PublicPopup.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/TutorialState.h"

#include <algorithm>

namespace territory {

using namespace hub;

engine::Ref<MainUI> MainUI::my;

void MainUI::describe(engine::TypeInfo<MainUI>& t) {
    t.base<shell::UIBase>();
    t.method("iconTouch", &MainUI::iconTouch);
    t.method("CreateEventGachaPopup", &MainUI::CreateEventGachaPopup);
    t.method("CloseGachaBox", &MainUI::CloseGachaBox);
    t.method("CreateCouponPopup", &MainUI::CreateCouponPopup);
    t.method("CreateChargePopup", &MainUI::CreateChargePopup);
    t.method("CameraZoomIn", &MainUI::CameraZoomIn);
    t.method("countdown", &MainUI::countdown);
}

// Keeps the hub it found in `my` and searches the scene again when that reference is empty. The
// result can still be null, after a logged error, so callers must test it.
MainUI* MainUI::My() {
    if (my) return my.get();
    auto* go = underGameScene(kPath);
    my = engine::Ref<MainUI>(go ? go->getComponent<MainUI>() : nullptr);
    if (!my) ELOG_ERROR("content error: no hub \"GameScene/{}\"", kPath);
    return my.get();
}

void MainUI::onDestroy() {
    // Clears the reference just when it points to this hub, so destroying one hub does not drop
    // another that has taken its place.
    if (my.get() == this) my = {};
}

// --- Showing and hiding ---

void MainUI::onEnable() {
    // A return marked by ReviewReward counts until the hub is next enabled; from then on it takes
    // a long absence or a new mark.
    isReviewUrlPageView = false;
    setShown(underGameScene("UI Root/UI Camera/Start"), false);
    showLabels();
    startRoutine(tutorialStep());
    if (shell::TutorialState::anyRunning()) {
        // The event button stays hidden during a tutorial, and the return below skips the event
        // scan and the badge check.
        setShown(child(*this, kEventButton), false);
        return;
    }
    eventScan();
    continentBadgeCheck();
}

void MainUI::onDisable() {
    cancelInvoke("countdown");
    setShown(child(*this, kEventButton), false);
    subWindowClose();
}

void MainUI::showLabels() {
    const auto& u = shell::UserData::userInfo;
    if (!u) return;
    setLabel(child(*this, "Sprite/User_Info/Anchor_TopLeft/UserInfo/NickName"), u->player_name.value_or(""));
    setLabel(child(*this, "Sprite/User_Info/Anchor_TopLeft/UserInfo/Fame"), std::to_string(u->fameRatings));
    // The level shown belongs to the character with charIndex 1, wherever it stands in the list;
    // without one the label keeps its text.
    auto hero = std::find_if(u->charList.begin(), u->charList.end(), [](const shell::Char& c) { return c.charIndex == 1; });
    if (hero != u->charList.end())
        setLabel(child(*this, "Sprite/User_Info/Anchor_TopLeft/UserInfo_L/LevelLabel"), std::to_string(hero->level));
}

engine::Routine MainUI::tutorialStep() {
    co_await engine::wait::nextFrame();
    // Read after the wait, so the check uses the user data as it is in the new frame.
    const auto& u = shell::UserData::userInfo;
    if (!u) co_return;
    // The shop overlay first: the tutorial manager goes on to the defence tutorial (210000) at once
    // after the first-play chain, so a plunder-first check would never show the shop overlay, and
    // its record is what opens the shop menus and the result screen's buttons.
    if (recorded(*u, "150000") && cutscenes::RN_Mgr::Start_TutoStore()) co_return;
    // Reached when "150000" is not recorded or when Start_TutoStore() returned false.
    if (recorded(*u, "210000")) cutscenes::RN_Mgr::Start_TutoPlunder();
}

void MainUI::subWindowOpen(const std::string& childPath) {
    auto* go = child(*this, childPath);
    if (!go) {
        ELOG_ERROR("content error: the hub has no sub-window \"{}\"", childPath);
        return;
    }
    go->setActive(true);
    // Remembered so that subWindowClose() can hide it without knowing its path.
    subWindowGO = engine::Ref<engine::GameObject>(go);
}

void MainUI::subWindowClose() {
    if (subWindowGO) subWindowGO->setActive(false);
    subWindowGO = {};
}

// --- The buttons ---

void MainUI::iconTouch(engine::GameObject* go) { HubButtons::touch(*this, go); }

void MainUI::CreateChargePopup(engine::GameObject*) { shell::PublicPopup::chargePopupOpen(0); }

void MainUI::CreateCouponPopup(engine::GameObject*) { HubButtons::couponBox(*this); }

void MainUI::CameraZoomIn(engine::GameObject*) { HubButtons::deckMode(*this); }

// --- The event draw ---

void MainUI::eventScan() { EventOffer::scan(*this); }

void MainUI::countdownText(std::string& out, int64_t remaining) { EventOffer::countdownText(out, remaining); }

void MainUI::countdown() { EventOffer::countdown(*this); }

void MainUI::CreateEventGachaPopup(engine::GameObject*) { okDialog(kNotReady); }

void MainUI::eventGachaReply(int, const std::string& text) {
    // The reply is processed before the box sequence is started.
    EventOffer::reply(*this, text);
    startRoutine("boxSequence", EventOffer::boxSequence(*this));
}

void MainUI::CloseGachaBox(engine::GameObject*) { EventOffer::closeBox(*this); }

// --- The mail badge and the review reward ---

void MainUI::continentBadgeCheck() { HubBadges::mail(*this); }

void MainUI::onApplicationPause(bool paused) { ReviewReward::onPause(*this, paused); }

}  // namespace territory

ENGINE_DESCRIBED(territory::MainUI)
