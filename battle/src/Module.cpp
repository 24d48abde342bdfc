/*
 * Registers the battle component classes and one state machine node under string names, after the
 * modules they are used with have registered theirs. registerTypes ends by giving the shell a
 * function that can start a developer battle later. That function ties the arrival of a result to
 * the end of the run and then launches a story stage by name.
 */
#include "battle/Module.h"

#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/BossChar.h"
#include "battle/BossDamageField.h"
#include "battle/BossDamagePoint.h"
#include "battle/BuffManager.h"
#include "battle/CameraTween.h"
#include "battle/CastleWeapon.h"
#include "battle/CharBattle.h"
#include "battle/FindClosestOvrin.h"
#include "battle/Option.h"
#include "battle/RangeObjectDespawn.h"
#include "battle/headless/BattleLaunch.h"
#include "battle/headless/HeadlessCoin.h"
#include "battle/headless/HeadlessGauge.h"
#include "battle/headless/HeadlessRoundChange.h"
#include "battle/headless/HeadlessHudLink.h"
#include "battle/headless/HeadlessLabel.h"
#include "engine/Describe.h"
#include "models/Module.h"
#include "shell/Module.h"
#include "statemachine/Module.h"
#include "statemachine/NodeType.h"
#include "worldmap/Module.h"
#include "battle/devscenes/TempCharCom.h"
#include "battle/devscenes/TempResetButton.h"
#include "battle/devscenes/TempScene.h"
#include "battle/devscenes/TestScene.h"
#include "battle/devscenes/TestChar.h"
#include "battle/devscenes/TestCamera.h"
#include "battle/devscenes/tempTest.h"
#include "battle/devscenes/TestSkillFireObject.h"
#include "engine/World.h"
#include "shell/HandOver.h"

namespace battle {

namespace {

// The developer's battle: the run ends with its result line.
bool startDeveloperBattle(const std::string& stage) {
    // The callback is set before the launch, so a result cannot arrive while nothing listens. It
    // ignores the result type, which makes every outcome quit the run, and it captures nothing, so
    // it can outlive this call. It also stays set when the launch returns false.
    headless::HeadlessHudLink::onResult() = [](ResultType) { engine::World::current().requestQuit(); };
    return headless::launchStoryStage(stage);
}

}  // namespace

void registerTypes() {
    // Each of these four calls registers a whole module; they run before any battle type is added.
    shell::registerTypes();
    models::registerTypes();
    StateMachine::registerTypes();
    worldmap::registerTypes();
    // The string is the registered name and is independent of the C++ identifier: renaming the
    // class alone leaves it unchanged, while changing the string changes what a lookup by name
    // must use. Component names leave out the namespace.
    engine::registerComponent<battle::BattleStage>("BattleStage");
    engine::registerComponent<battle::TempCharCom>("TempCharCom");
    engine::registerComponent<battle::TempResetButton>("TempResetButton");
    engine::registerComponent<battle::TempScene>("TempScene");
    engine::registerComponent<battle::TestScene>("TestScene");
    engine::registerComponent<battle::TestChar>("TestChar");
    engine::registerComponent<battle::TestCamera>("TestCamera");
    // The lower-case first letter belongs to the registered name.
    engine::registerComponent<battle::tempTest>("tempTest");
    engine::registerComponent<battle::TestSkillFireObject>("TestSkillFireObject");
    engine::registerComponent<battle::CameraTween>("CameraTween");
    engine::registerComponent<battle::BuffManager>("BuffManager");
    engine::registerComponent<battle::BattleUnitPoolManager>("BattleUnitPoolManager");
    engine::registerComponent<battle::CharBattle>("CharBattle");
    engine::registerComponent<battle::CastleWeapon>("CastleWeapon");
    engine::registerComponent<battle::BossChar>("BossChar");
    engine::registerComponent<battle::BossDamageField>("BossDamageField");
    engine::registerComponent<battle::BossDamagePoint>("BossDamagePoint");
    // A node goes through registerNode instead of registerComponent, and its name carries the
    // dotted path in full.
    StateMachine::registerNode<StateMachine::Action::FindClosestOvrin>("StateMachine.Action.FindClosestOvrin");
    engine::registerComponent<battle::RangeObjectDespawn>("RangeObjectDespawn");
    engine::registerComponent<battle::Option>("Option");
    // The nested headless namespace is left out of these names too, so they must not clash with
    // other component names.
    engine::registerComponent<battle::headless::HeadlessHudLink>("HeadlessHudLink");
    engine::registerComponent<battle::headless::HeadlessLabel>("HeadlessLabel");
    engine::registerComponent<battle::headless::HeadlessGauge>("HeadlessGauge");
    engine::registerComponent<battle::headless::HeadlessCoin>("HeadlessCoin");
    engine::registerComponent<battle::headless::HeadlessRoundChange>("HeadlessRoundChange");
    // Only the function is handed over; no battle starts here. Coming last, it gives the shell a
    // way to launch only after the registrations above are done.
    shell::HandOver::installBattle(startDeveloperBattle);
}

}  // namespace battle
