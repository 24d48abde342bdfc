/*
 * Wires the tutorial code into the rest of the program in one call: registerTypes makes the
 * component types known to the engine under text names, then gives the shell and the battle code
 * their ways in. Those are four plain functions and one link object held here, so the receivers
 * need none of the tutorial classes. The functions that need the manager look it up when they are
 * called, which lets them be installed before a manager exists.
 */
#include "tutorials/Module.h"

#include "battle_hud/Module.h"
#include "cutscenes/Module.h"
#include "engine/Describe.h"
#include "shell/HandOver.h"
#include "shell/TutorialState.h"
#include "territory/Module.h"
#include "tutorials/BattleTutorialControll.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "tutorials/CharRoomTutorialRelay.h"
#include "tutorials/GuidedBattleLink.h"
#include "tutorials/Intro.h"
#include "tutorials/LoginBtn.h"
#include "tutorials/LoginScene.h"
#include "tutorials/Nonmember.h"
#include "tutorials/Provision.h"
#include "tutorials/Question.h"
#include "tutorials/QuestionScene.h"
#include "tutorials/guided/TutorialDefence.h"
#include "tutorials/guided/TutorialGoldMine1.h"
#include "tutorials/guided/TutorialGoldMine2.h"
#include "tutorials/guided/TutorialGoldMinePopup.h"
#include "tutorials/guided/TutorialGoldMineUI.h"
#include "tutorials/guided/TutorialTerritory1.h"
#include "tutorials/guided/TutorialTerritory2.h"
#include "tutorials/guided/TutorialDefenceNavMove.h"
#include "tutorials/TutorialBillboard.h"
#include "tutorials/TutorialLockIcon.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/Tuto_Plunder.h"
#include "tutorials/Tuto_Store.h"

namespace tutorials {

namespace {
// The shell reaches the manager on the root scene through these.
std::string nextTutorial() {
    // Looked up on each call and not kept, so a manager that comes or goes between two calls does
    // no harm. With none there, the shell gets kEnd, the same type of answer as from a real
    // manager.
    TutorialManager* manager = TutorialManager::My();
    return manager ? manager->goToTutorial() : std::string(TutorialManager::kEnd);
}

// Without a manager there is nothing to end, and the call has no effect.
void endTutorial() {
    if (TutorialManager* manager = TutorialManager::My()) manager->endTutorial();
}

// No manager counts as no tutorial running.
bool anyTutorialRunning() {
    const TutorialManager* manager = TutorialManager::My();
    return manager && manager->IsTutorial();
}

// Reads a class-wide flag, so it gives an answer even when no controller object exists.
bool charRoomTutorialOn() { return CharRoomTutorialControll::isCharRoomTutorial; }

// Lives at namespace scope because registerTypes passes its address on; an object local to that
// function would leave a dangling pointer behind.
GuidedBattleLink guidedBattle;
}  // namespace

void registerTypes() {
    // The libraries this one is built on first, so one call registers all it needs.
    cutscenes::registerTypes();
    battle_hud::registerTypes();
    territory::registerTypes();
    // The text name is separate from the C++ name: renaming a class leaves it unchanged, and
    // changing the string changes the name the engine knows. A new component of this library needs
    // its own line here.
    engine::registerComponent<tutorials::TutorialManager>("TutorialManager");
    engine::registerComponent<tutorials::TutorialLockIcon>("TutorialLockIcon");
    engine::registerComponent<tutorials::BattleTutorialControll>("BattleTutorialControll");
    engine::registerComponent<tutorials::CharRoomTutorialControll>("CharRoomTutorialControll");
    engine::registerComponent<tutorials::CharRoomTutorialRelay>("CharRoomTutorialRelay");
    engine::registerComponent<tutorials::TutorialBillboard>("TutorialBillboard");
    engine::registerComponent<tutorials::TutorialDefenceNavMove>("TutorialDefenceNavMove");
    engine::registerComponent<tutorials::TutorialDefence>("TutorialDefence");
    engine::registerComponent<tutorials::LoginScene>("LoginScene");
    engine::registerComponent<tutorials::LoginBtn>("LoginBtn");
    engine::registerComponent<tutorials::Nonmember>("Nonmember");
    engine::registerComponent<tutorials::Intro>("Intro");
    engine::registerComponent<tutorials::Provision>("Provision");
    engine::registerComponent<tutorials::Question>("Question");
    engine::registerComponent<tutorials::QuestionScene>("QuestionScene");
    engine::registerComponent<tutorials::Tuto_Store>("Tuto_Store");
    engine::registerComponent<tutorials::Tuto_Plunder>("Tuto_Plunder");
    engine::registerComponent<tutorials::TutorialTerritory1>("TutorialTerritory1");
    engine::registerComponent<tutorials::TutorialTerritory2>("TutorialTerritory2");
    engine::registerComponent<tutorials::TutorialGoldMine1>("TutorialGoldMine1");
    engine::registerComponent<tutorials::TutorialGoldMine2>("TutorialGoldMine2");
    engine::registerComponent<tutorials::TutorialGoldMinePopup>("TutorialGoldMinePopup");
    engine::registerComponent<tutorials::TutorialGoldMineUI>("TutorialGoldMineUI");
    // Both arguments are bare functions, so their order matters: the one that names the next
    // tutorial first, the one that ends the current one second.
    shell::HandOver::installTutorials(nextTutorial, endTutorial);
    shell::TutorialState::install(anyTutorialRunning, charRoomTutorialOn);
    battle::TutorialLink::setCurrent(&guidedBattle);
}

}  // namespace tutorials
