// The round's end routine: a won round that is not the last hands over to the HUD's round change
// once, the last one ends the battle 2.6 s later or plays the stage's first-clear cut-scene, a
// lost one opens the defeat; and the boss camera move.
#include "RecordingHudLink.h"
#include "TestParticipant.h"
#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CameraTween.h"
#include "battle/CharUnit.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "shell/Dominion.h"
#include "shell/MorVane.h"
#include "shell/SheetFixture.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "tutorials/BattleTutorialControll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using battle::BattleStage;

namespace tests {

// A unit that writes down what the end routine sends it.
class EndProbe : public TestParticipant {
public:
    static void describe(engine::TypeInfo<EndProbe>& t);
    // Keeps the flag in the text, so that "endChar 0" and "endChar 1" can be counted apart.
    void endChar(bool victory) { calls.push_back(std::string("endChar ") + (victory ? "1" : "0")); }
    // Besides noting the call, it switches the object off, so the unit no longer counts as active
    // on the field.
    void disable() {
        calls.push_back("disable");
        gameObject()->setActive(false);
    }
    void endDestoryEnumy() {
        calls.push_back("endDestoryEnumy");
        destroyed().push_back(gameObject()->name());
    }
    // One list for both probes, because the separate calls lists cannot show which unit came
    // first. It lives as long as the process, so SetUp empties it.
    static std::vector<std::string>& destroyed() {
        static std::vector<std::string> names;
        return names;
    }
};

void EndProbe::describe(engine::TypeInfo<EndProbe>& t) {
    t.base<TestParticipant>();
    t.method("endChar", &EndProbe::endChar);
    t.method("disable", &EndProbe::disable);
    t.method("endDestoryEnumy", &EndProbe::endDestoryEnumy);
}

}  // namespace tests

// The class lies in a namespace, so the short name it is registered under is given explicitly.
ENGINE_COMPONENT_NAMED(tests::EndProbe, "EndProbe")

namespace {

using tests::EndProbe;

class EndEvent : public ::testing::Test {
protected:
    // Order matters here: tags exist before units are tagged, and the tables, user data and launch
    // values are in place before the stage component is added and the first frame runs.
    void SetUp() override {
        engine::log::clearCaptured();
        EndProbe::destroyed().clear();
        for (const char* tag : {"My", "Enumy", "Boss"}) loop.world().tags().addTag(tag);
        // Gives the stages their end events: 7 for story stage 1001, -1 (none) for 1002 and 9 for
        // tribute 5001. The cases below expect these as the scenes "D_7" and "D_9".
        auto& store = shelltest::tableStore(loop);
        store.xmlData["morvanestagesetup"] =
            shelltest::sheetOf({"istageindex", "iendeventindex"}, {{"1001", "7"}, {"1002", "-1"}});
        store.xmlData["tributestagesetup"] = shelltest::sheetOf({"imissionindex", "iendeventindex"}, {{"5001", "9"}});
        info = shell::UserInfo::Create();
        shell::UserData::userInfo = info;
        auto realm = std::make_shared<shell::MorVane>();
        auto territory = std::make_shared<shell::Dominion>();
        for (const char* id : {"1001", "1002"}) {
            auto s = std::make_shared<shell::Stage>();
            s->stageIndex = id;
            territory->morvaneStageList.push_back(s);
        }
        realm->dominionList = {territory};
        info->morvaneData = {realm};
        auto tribute = std::make_shared<shell::TributeStage>();
        tribute->tributeIndex = 5001;
        info->tributes = {tribute};
        hud.launchValue.storyTab = true;
        hud.launchValue.stageName = "1001";
        // The realm is counted from 0 and the territory from 1: this pair leads to morvaneData[0]
        // and dominionList[0], so territory 2 has no record.
        hud.launchValue.realm = 0;
        hud.launchValue.territory = 1;
        pool = loop.create("BattleUnitPool")->addComponent<battle::BattleUnitPoolManager>();
        root = loop.create("BattleMapRoot");
        // Completes the path BattleMapRoot/Mapinfo/Camera/Game Camera, with the UI camera hung
        // below it next.
        camera = loop.create("Game Camera",
                             loop.create("Camera", loop.create("Mapinfo", root->transform())->transform())->transform());
        uiCamera = loop.create("UI Camera", camera->transform());
        stage = root->addComponent<BattleStage>();
        own = unit("Hero", "My");
        enemy = unit("Monster", "Enumy");
        loop.step();
    }
    // Puts back what lives outside the fixture (unit groups, user info, tutorial flag, scene
    // name), which would otherwise leak into the next test.
    void TearDown() override {
        battle::CharUnit::charUnitClear();
        shell::UserData::userInfo = nullptr;
        tutorials::BattleTutorialControll::isBattleTutorial = false;
        cutscenes::RN_Mgr::_Instance().setSceneName("");
    }
    EndProbe* unit(const char* name, const char* tag) {
        engine::GameObject* g = loop.create(name);
        g->setTag(tag);
        return g->addComponent<EndProbe>();
    }
    // Turns seconds into frames at 60 a second. The 0.5 rounds to the nearest frame: 4.1 * 60
    // comes out just under 246 in floating point and would be cut to 245 without it.
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    // The HUD calls the end routine made (the set-up's own calls left out).
    std::vector<std::string> endCalls() const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test that accepts any argument after the name; "end" must match in full.
        for (const auto& c : hud.calls)
            if (c.rfind("roundChange", 0) == 0 || c == "end" || c.rfind("resultOpen", 0) == 0) out.push_back(c);
        return out;
    }

    // Declared first and therefore destroyed last, after the HUD link and user info. The raw
    // pointers below refer to objects in its world and are not owned here.
    engine::TestLoop loop;
    tests::RecordingHudLink hud;
    std::shared_ptr<shell::UserInfo> info;
    battle::BattleUnitPoolManager* pool = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* uiCamera = nullptr;
    BattleStage* stage = nullptr;
    EndProbe* own = nullptr;
    EndProbe* enemy = nullptr;
};

// The defaults describe a won last round of story stage 1001 that was never cleared before; a case
// names just what differs from that.
struct EndCase {
    const char* name;
    int round = 1;
    int rounds = 1;
    bool ownAlive = true;
    const char* stageName = "1001";
    bool story = true;
    int clearCount = 0;
    bool plunder = false;
    bool raid = false;
    bool missingRecord = false;
    std::vector<std::string> calls;  // of the HUD, 3 s after the routine started
    std::string cutScene;            // the scene opened, "" for none
};

// A cut-scene needs a won last round, a clear count of 0 and an end event other than -1. So 1001
// opens "D_7", 1002 goes straight to "end", and 5001 with the story tab off is looked up among the
// tributes and opens "D_9". On a plunder map even round 1 of 3 ends the battle instead of changing
// rounds.
const std::vector<EndCase> kCases = {
    {.name = "RoundsLeft", .round = 1, .rounds = 3, .calls = {"roundChange Game Camera"}},
    {.name = "LastRoundClearedBefore", .clearCount = 2, .calls = {"end"}},
    {.name = "FirstClearWithoutCutScene", .stageName = "1002", .calls = {"end"}},
    {.name = "FirstClearWithCutScene", .calls = {}, .cutScene = "D_7"},
    {.name = "TributeFirstClear", .stageName = "5001", .story = false, .calls = {}, .cutScene = "D_9"},
    {.name = "TributeClearedBefore", .stageName = "5001", .story = false, .clearCount = 1, .calls = {"end"}},
    {.name = "PlunderNeverPlaysACutScene", .round = 1, .rounds = 3, .plunder = true, .calls = {"end"}},
    {.name = "RaidNeverPlaysACutScene", .raid = true, .calls = {"end"}},
    {.name = "MissingStoryRecordStillEnds", .missingRecord = true, .calls = {"end"}},
    {.name = "Lost", .ownAlive = false, .calls = {"resultOpen Defeat"}},
    {.name = "LostOnAPlunderMap", .ownAlive = false, .plunder = true, .calls = {"resultOpen PillageDefeat"}},
};

// EndEvent already derives from the test base class, so the parameter interface alone is added;
// TestWithParam would bring in that base a second time.
class EndEventCases : public EndEvent, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndEventCases, EndsTheRoundAsItsOutcomeSays) {
    const EndCase& c = GetParam();
    hud.round = c.round;
    // The length of this list is the number of rounds; its entries are the same in these cases.
    hud.rounds.assign(static_cast<size_t>(c.rounds), "1001");
    stage->isPlunderMap = c.plunder;
    hud.launchValue.raid = c.raid;
    hud.launchValue.storyTab = c.story;
    hud.launchValue.stageName = c.stageName;
    // There is one territory, so number 2 finds no record. The routine must log that and still end
    // the battle.
    if (c.missingRecord) hud.launchValue.territory = 2;
    // The count goes to the story stages and the tribute alike, so a case need not say which
    // record will be read.
    for (auto& s : info->morvaneData[0]->dominionList[0]->morvaneStageList) s->stageClearCount = c.clearCount;
    info->tributes[0]->tributeClearCount = c.clearCount;
    // A side without an active unit has lost, so this one line turns the case into a defeat.
    if (!c.ownAlive) own->gameObject()->setActive(false);
    cutscenes::RN_Mgr::_Instance().setSceneName("");
    // Drops the calls made during SetUp, so what remains comes from the end routine.
    hud.calls.clear();

    stage->stageEnd();
    // Longer than the 0.1 s before the check plus the 2.6 s wait, 2.7 s together, so the slowest
    // outcome has happened too.
    run(3.0);

    EXPECT_EQ(endCalls(), c.calls);
    EXPECT_EQ(cutscenes::RN_Mgr::_Instance().SceneName(), c.cutScene);
    EndProbe* winner = c.ownAlive ? own : enemy;
    EndProbe* loser = c.ownAlive ? enemy : own;
    // The side still standing gets endChar with false exactly once, and the beaten side does not
    // get it with false at all.
    EXPECT_EQ(std::count(winner->calls.begin(), winner->calls.end(), "endChar 0"), 1);
    EXPECT_EQ(std::count(loser->calls.begin(), loser->calls.end(), "endChar 0"), 0);
    if (c.missingRecord) {
        EXPECT_EQ(engine::log::capturedCount("no story stage record 1001"), 1u);
    }
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Outcomes, EndEventCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EndCase>& i) { return std::string(i.param.name); });

TEST_F(EndEvent, TwoEndsOfARoundWithRoundsLeftStartOneRoundChange) {
    hud.rounds = {"1001", "1002"};
    hud.calls.clear();
    stage->stageEnd();
    run(0.5);
    // The second call comes after the first has already passed its check, and must not add another
    // round change.
    stage->stageEnd();
    run(0.5);
    EXPECT_EQ(endCalls(), std::vector<std::string>{"roundChange Game Camera"});
    EXPECT_FALSE(uiCamera->activeSelf());
}

TEST_F(EndEvent, TheLastRoundEndsTwoPointSixSecondsAfterTheCheck) {
    // This stage has no end event, so the wait leads to "end" and not to a cut-scene.
    hud.launchValue.stageName = "1002";
    hud.calls.clear();
    stage->stageEnd();
    // Stops 2.6 s in, 0.1 s before the end is due at 2.7 s; the next 0.2 s carry the time past it
    // to 2.8 s.
    run(0.1 + 2.5);
    EXPECT_TRUE(endCalls().empty());
    run(0.2);
    EXPECT_EQ(endCalls(), std::vector<std::string>{"end"});
}

// The clear count is read when the round is decided: a result posted during the wait does not
// take the cut-scene away.
TEST_F(EndEvent, AFirstClearClearsTheFieldAndTheCutSceneEndsTheBattle) {
    battle::CharUnit::charUnitClear();
    stage->stageEnd();
    // The outcome is decided 0.1 s in, so the count set on the next line comes after the decision;
    // 0.2 + 2.6 s then passes the 2.7 s at which the scene opens.
    run(0.2);
    info->morvaneData[0]->dominionList[0]->morvaneStageList[0]->stageClearCount = 1;
    run(2.6);
    EXPECT_EQ(cutscenes::RN_Mgr::_Instance().SceneName(), "D_7");
    // Both sides are taken off the field before the cut-scene, the winner as well as the loser.
    for (EndProbe* u : {own, enemy}) {
        EXPECT_NE(std::find(u->calls.begin(), u->calls.end(), "disable"), u->calls.end()) << u->gameObject()->name();
    }
    EXPECT_EQ(EndProbe::destroyed(), (std::vector<std::string>{"Hero", "Monster"}));
    EXPECT_EQ(pool->getKeyList().size(), 0u);
    // While the cut-scene is open the HUD has not been told of the end. DirNextScene passes it on
    // within the call, as no frame is run before the next check.
    EXPECT_TRUE(endCalls().empty());
    cutscenes::RN_Mgr::_Instance().DirNextScene();
    EXPECT_EQ(endCalls(), std::vector<std::string>{"end"});
    EXPECT_EQ(engine::log::capturedCount("cut-scene 7 over"), 1u);
}

TEST_F(EndEvent, TheBannerStartsTheBattleOnceAndARoundWithNothingToDefeatIsWon) {
    own->calls.clear();
    stage->battleStart();
    // The second call finds the banner routine running and must not start another, hence the count
    // of one.
    stage->battleStart();
    EXPECT_EQ(stage->runningRoutines("battleStartView"), 1u);
    run(2.4);
    EXPECT_TRUE(stage->isBattleStart);
    EXPECT_EQ(stage->runningRoutines("endEvent"), 0u);  // the monster is still there
}

TEST_F(EndEvent, ARoundWithoutEnemiesEndsOnceTheBannerIsOver) {
    hud.launchValue.stageName = "1002";
    // Leaves no active enemy before the battle starts, so nothing has to be defeated.
    enemy->gameObject()->setActive(false);
    hud.calls.clear();
    stage->battleStart();
    // Brackets the banner's length: at 2.2 s the end routine has not started, and by 2.4 s the
    // empty field has been noticed and logged once.
    run(2.2);
    EXPECT_EQ(stage->runningRoutines("endEvent"), 0u);
    run(0.2);
    EXPECT_EQ(engine::log::capturedCount("none to come"), 1u);
    run(3.0);
    EXPECT_EQ(endCalls(), std::vector<std::string>{"end"});
}

TEST_F(EndEvent, TheTutorialBattleHandsItsEndToTheTutorial) {
    // Stage 1001 is uncleared here and would open "D_7" without this flag; with it, neither the
    // HUD nor the cut-scene manager may hear of the end.
    tutorials::BattleTutorialControll::isBattleTutorial = true;
    hud.calls.clear();
    stage->stageEnd();
    run(3.0);
    EXPECT_TRUE(endCalls().empty());
    EXPECT_EQ(cutscenes::RN_Mgr::_Instance().SceneName(), "");
}

TEST_F(EndEvent, TheBossCameraMovesOnlyOnBossMapsToPointOneOrTwo) {
    // The points lie under BattleMapRoot/BattlePos/CameraPos and are named by number. They differ
    // in the sign of x, so going to the wrong one would show.
    engine::GameObject* points = loop.create("CameraPos", loop.create("BattlePos", root->transform())->transform());
    loop.create("1", points->transform())->transform()->setPosition({4, 5, 6});
    loop.create("2", points->transform())->transform()->setPosition({-4, 5, 6});
    battle::CameraTween* tween = battle::CameraTween::My();
    ASSERT_NE(tween, nullptr);
    stage->cameraMove();  // a story map
    run(4.1);
    EXPECT_EQ(camera->transform()->position(), engine::Vec3(0, 0, 0));
    stage->nStageType = battle::STAGETYPE::BOSS;
    // There is no point 3, so even on a boss map the camera has to stay where it is.
    stage->cameraPosIndex = 3;
    stage->cameraMove();
    run(4.1);
    EXPECT_EQ(camera->transform()->position(), engine::Vec3(0, 0, 0));
    stage->cameraPosIndex = 2;
    stage->setBackScreen();
    stage->cameraMove();
    // The chosen point is already set when the call returns, before any frame has run.
    EXPECT_EQ(tween->startPos, engine::Vec3(-4, 5, 6));
    // The move takes about 4 s: not there after 3.9 s, exactly there after 4.1 s. The earlier
    // waits of 4.1 s were therefore long enough for a wrong move to show.
    run(3.9);
    EXPECT_NE(camera->transform()->position(), engine::Vec3(-4, 5, 6));
    run(0.2);
    EXPECT_EQ(camera->transform()->position(), engine::Vec3(-4, 5, 6));
    // The black screen asked for before the move is gone again once the camera has arrived.
    EXPECT_FALSE(stage->isBlackScreen);
}

}  // namespace
