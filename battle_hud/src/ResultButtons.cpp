/*
 * Runs the buttons and exits of the battle result screen: showing the buttons, replaying the
 * stage, going on to the next one and going home. Except for the replay, the exits tear the units
 * down, reload the player state and change scene only in the success callback; on failure the
 * screen stays, a popup tells the player and the caller's own undo step runs. The launch held by
 * BattleHudLink tells these steps which stage was played and whether it was a raid.
 */
#include "ResultButtons.h"

#include "ResultParts.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CharUnit.h"
#include "battle/OvrinBehaviourScript.h"
#include "battle/StatParticipant.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/BattleUI.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "shell/BlackScreenLoad.h"
#include "shell/GameLoader.h"
#include "shell/HomeScene.h"
#include "shell/PublicPopup.h"
#include "shell/StageSelectMapUI.h"
#include "shell/TutorialState.h"
#include "battle/BattleHudLink.h"
#include "worldmap/Launch.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageMap.h"
#include "worldmap/StageSelect.h"

#include <algorithm>
#include <array>
#include <utility>

namespace battle_hud {

using worldmap::StageSelect;

namespace {

// The stage of the battle on show (the HUD's launch).
const std::string& playedStage() { return battle::BattleHudLink::currentLaunch().stageName; }

// Stages on this list get no buttons, whatever tutorials the player has done.
constexpr std::array<const char*, 10> kNoButtonStages = {"111060", "111075", "111100", "111120", "111140",
                                                         "111160", "111180", "111200", "111220", "111240"};
constexpr const char* kButtonsTutorial = "33000";
constexpr const char* kReviewStage = "111010";

}  // namespace

// Returns null when the root or the path is missing, so callers test the result.
engine::GameObject* ResultButtons::resultButtons() {
    engine::GameObject* root = engine::GameObject::find("GameScene");
    engine::Transform* t = root ? root->transform()->find(BattleResult::kResultButtonPath) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// Two stages wait for a tutorial of their own: 111010 needs 210001 and 111040 needs 220001. A
// stage that passes these and the list is still refused while the character room tutorial runs.
bool ResultButtons::possible(const std::string& stageName) {
    if (stageName == kReviewStage && !result::hasTutorial("210001")) return false;
    if (stageName == "111040" && !result::hasTutorial("220001")) return false;
    if (std::find(kNoButtonStages.begin(), kNoButtonStages.end(), stageName) != kNoButtonStages.end()) return false;
    return !shell::TutorialState::charRoomTutorial();
}

void ResultButtons::reserveReviewAfter(const std::string& stage) {
    if (stage == kReviewStage) shell::PublicPopup::ReservReviewPopupOpen();
}

void ResultButtons::afterPopup(const BattleResult& screen) {
    engine::GameObject* buttons = resultButtons();
    if (buttons && BattleResult::CheckResultButtonPossible(playedStage())) {
        // The stage may allow buttons and they still stay hidden until tutorial 33000 is done.
        buttons->setActive(result::hasTutorial(kButtonsTutorial));
        // The dialog root may have been closed by the window hub since the scene started; a drop's
        // popup shows it again, a result without one does not.
        if (buttons->activeSelf()) shell::PublicPopup::shown();
        if (battle::BattleHudLink::currentLaunch().raid)
            for (const char* child : {"Button2", "Button3", "Popup_label23", "Popup_label24"})
                if (engine::Transform* c = buttons->transform()->find(child)) c->gameObject()->setActive(false);
    }
    // Buttons that are switched on under an inactive parent cannot be seen, so the whole hierarchy
    // counts here. With no visible buttons the touch collider is turned on, leaving the player a
    // way to go on by tapping.
    const bool shown = buttons && buttons->activeInHierarchy();
    ELOG_INFO("BattleResult.cs 1197 obj.activeInHierarchy={} obj.activeSelf={}", shown, buttons && buttons->activeSelf());
    if (!shown) result::setTouchCollider(screen, true);
}

// The tap home after the box ends a raid (the result is booked by then), so the battle after it
// is not taken for one; a reload that fails leaves only this way out.
void ResultButtons::homeAfterBox(BattleResult& screen, std::string opened) {
    worldmap::Raid_Mgr::_Instance().setRaid(false);
    result::setPanelClip(screen, "01", false);
    BattleUI::unitTearDown(true);
    if (StageSelect* panel = StageSelect::My()) panel->gameObject()->setActive(false);
    if (engine::GameObject* buttons = resultButtons()) buttons->setActive(false);
    // The reload answers through callbacks, by which time the screen may be gone, so they hold a
    // reference and test it before use.
    engine::Ref<BattleResult> self(&screen);
    reload(shell::CustomDelegate([self] {
               if (!playedStage().empty()) reserveReviewAfter(playedStage());
               if (self) leaveHome(true);
           }),
           shell::CustomDelegate([self, opened] {
               // Undoes the switch to clip "01" made above, using the clip name the caller passed
               // in.
               if (self) result::setPanelClip(*self, opened, false);
           }));
}

void ResultButtons::homeAfterPlunder(BattleResult& screen) {
    BattleUI::unitTearDown(true);
    // Cleared for the time of the reload and set again if it fails, which puts the screen back in
    // its earlier state.
    screen.isPillageBoxOpen = false;
    engine::Ref<BattleResult> self(&screen);
    reload(shell::CustomDelegate([self] {
               if (self) leaveHome(false);
           }),
           shell::CustomDelegate([self] {
               if (self) self->isPillageBoxOpen = true;
           }));
}

// With no home scene it logs and loads nothing, so the player stays where they are; blackScreen
// only chooses which loader is used.
void ResultButtons::leaveHome(bool blackScreen) {
    const std::string home = shell::homeScene();
    if (home.empty()) {
        ELOG_ERROR("result screen: no home scene for the player's territory");
        return;
    }
    if (blackScreen) shell::BlackScreenLoad::levelLoad(home);
    else cutscenes::RN_Mgr::LoadLevel(home);
}

// Wraps the caller's failure step so that each exit logs and shows the same popup before its own
// undo runs.
void ResultButtons::reload(shell::CustomDelegate exit, shell::CustomDelegate failed) {
    shell::GameLoader::all(std::move(exit), shell::CustomDelegate([failed] {
                               ELOG_ERROR("result screen: the player state did not reload; the screen stays");
                               shell::PublicPopup::okPopupOpen(result::text(BattleResult::kFailedText));
                               failed();
                           }));
}

// The replay starts the stage again through the launch's own start (its checks, the start
// request, the action points and the hand-off to the HUD), then resets what is left of the battle.
void ResultButtons::rePlay(BattleResult& screen) {
    StageSelect* panel = StageSelect::My();
    if (!panel) {
        ELOG_ERROR("content error: no stage panel to start the replay");
        return;
    }
    // A copy: the start hands the HUD a new launch.
    const worldmap::Launch played = battle::BattleHudLink::currentLaunch();
    // Anything that is neither a story nor a tribute stage counts as a mission here.
    const bool mission = played.setupSheet != StageSelect::kStorySheet && played.setupSheet != StageSelect::kTributeSheet;
    // A refused start returns before resetBattle, so the finished battle and its result screen
    // stay as they were.
    if (!panel->stageStart(played)) return;
    resetBattle();
    // A tribute stage only hides the screen object, a mission closes the screen, and a story stage
    // leaves it untouched here.
    if (played.setupSheet == StageSelect::kTributeSheet) screen.gameObject()->setActive(false);
    else if (mission) screen.close();
}

void ResultButtons::resetBattle() {
    // Active scripts get the "disable" message before the unit list and the pool are cleared
    // below, while their units are still there.
    for (auto& entry : battle::OvrinBehaviourScript::OvrinScriptList())
        if (entry && entry->gameObject()->activeInHierarchy()) entry->gameObject()->sendMessage("disable");
    if (BattleUI* hud = BattleUI::My()) {
        if (engine::Transform* gold = hud->transform()->find(BattleUI::kGoldLabel))
            if (auto* l = gold->gameObject()->getComponent<engine::ui::Label>()) l->setText("0");
        hud->timeReset(60);
        // Round 0 stands for a battle whose first map has not been loaded yet.
        hud->setCurRound(0);
    }
    battle::CharUnit::charUnitClear();
    if (auto* pool = battle::BattleUnitPoolManager::my.get()) pool->Clear();
}

shell::CustomDelegate ResultButtons::hideButtonsUntilFailure() {
    engine::GameObject* buttons = resultButtons();
    // Taken before the buttons are hidden; if they were already hidden the reference stays empty,
    // and a failure does not reveal them.
    engine::Ref<engine::GameObject> shownButtons(buttons && buttons->activeSelf() ? buttons : nullptr);
    if (buttons) buttons->setActive(false);
    return shell::CustomDelegate([shownButtons] {
        if (shownButtons) shownButtons->setActive(true);
    });
}

// Hiding the buttons first keeps them from being pressed again while the reload runs. After it a
// raid returns to the raid map with its flag cleared, and other stages return to the world map
// they were started from.
void ResultButtons::nextStage() {
    BattleUI::unitTearDown(false);
    shell::CustomDelegate showAgain = hideButtonsUntilFailure();
    reload(shell::CustomDelegate([] {
               if (battle::BattleHudLink::currentLaunch().raid) {
                   worldmap::Raid_Mgr::_Instance().setRaid(false);
                   shell::BlackScreenLoad::levelLoad("RaidMap");
                   return;
               }
               reserveReviewAfter(playedStage());
               // Without a remembered world map the player is taken home instead, and no next
               // stage is selected.
               if (worldmap::StageMap::lastStageMap.empty()) {
                   ELOG_ERROR("result screen: no world map was started; the next stage leads home");
                   const std::string home = shell::homeScene();
                   if (!home.empty()) cutscenes::RN_Mgr::LoadLevel(home);
                   return;
               }
               cutscenes::RN_Mgr::LoadLevel(worldmap::StageMap::lastStageMap);
               if (StageSelect* panel = StageSelect::My())
                   panel->resultNextStageSelect(shell::StageSelectMapUI::CurSelectMorvneIndex);
           }),
           std::move(showAgain));
}

// Works like nextStage, but leads to the home scene, and only if the result screen still exists
// when the reload is done.
void ResultButtons::backHome(BattleResult& screen) {
    BattleUI::unitTearDown(false);
    shell::CustomDelegate showAgain = hideButtonsUntilFailure();
    engine::Ref<BattleResult> self(&screen);
    reload(shell::CustomDelegate([self] {
               reserveReviewAfter(playedStage());
               if (self) leaveHome(false);
           }),
           std::move(showAgain));
}

}  // namespace battle_hud
