// The headless HUD link: the current link while enabled, a timer that adds game time only while
// it runs, and the enemy HP total; its coins, result lines and the round-change stand-in.
#include "TestParticipant.h"
#include "battle/BattleStage.h"
#include "battle/CharUnit.h"
#include "battle/headless/BattleLaunch.h"
#include "battle/headless/HeadlessHudLink.h"
#include "battle/headless/HeadlessLabel.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "shell/Dominion.h"
#include "shell/HandOver.h"
#include "shell/MorVane.h"
#include "shell/SheetFixture.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "worldmap/StageSelect.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The loop makes 60 steps a second. Of the 150 steps here only the middle 60 count, so the timer
// ends at 1.0 and not at 2.5.
TEST(HeadlessHud, TheTimerAddsGameTimeOnlyWhileItRuns) {
    engine::TestLoop loop;
    auto* link = loop.create("BattleUI")->addComponent<battle::headless::HeadlessHudLink>();
    EXPECT_EQ(battle::BattleHudLink::current(), link);
    loop.step(30);
    EXPECT_FLOAT_EQ(link->curTime(), 0.0f);
    link->setTimeState(battle::TimerState::run);
    loop.step(60);
    EXPECT_NEAR(link->curTime(), 1.0f, 1e-4);
    link->setTimeState(battle::TimerState::stop);
    loop.step(60);
    EXPECT_NEAR(link->curTime(), 1.0f, 1e-4);
    // Each call adds to the total instead of replacing it: 300 and then 200 give 500.
    link->AddEnumyMaxHp(300);
    link->AddEnumyMaxHp(200);
    EXPECT_EQ(link->enemyMaxHp, 500);
    // Deactivating the object takes the link out of current(), so callers must be ready for null.
    link->gameObject()->setActive(false);
    EXPECT_EQ(battle::BattleHudLink::current(), nullptr);
}

// The boss bar stand-in: one child of the link, with a gauge that takes the bar's calls.
TEST(HeadlessHud, TheBossBarIsOneGaugeUnderTheLink) {
    engine::TestLoop loop;
    engine::log::clearCaptured();
    auto* link = loop.create("BattleUI")->addComponent<battle::headless::HeadlessHudLink>();
    engine::GameObject* bar = link->showBossGageBar("Warden");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->transform()->parent(), link->transform());
    // sendMessage returns the number of receivers; 1 proves that the gauge has a method of that
    // name and that nothing else on the bar answers too.
    EXPECT_EQ(bar->sendMessage("init", engine::Value(400)), 1);
    EXPECT_EQ(bar->sendMessage("curHpSet", engine::Value(120)), 1);
    // A second request hands back the existing bar even under another name, which is why the link
    // still has a single child at the end.
    EXPECT_EQ(link->showBossGageBar("Other"), bar);
    EXPECT_EQ(engine::log::capturedCount("battle HUD: boss bar for \"Warden\""), 1u);
    EXPECT_EQ(link->transform()->childCount(), 1);
}

}  // namespace

namespace {

using battle::headless::HeadlessHudLink;

// A link in a scene with the shared pool, a stage controller and a banner.
class HeadlessRun : public ::testing::Test {
protected:
    // The unit register is static, so groups left by an earlier test are cleared before anything
    // is built.
    void SetUp() override {
        engine::log::clearCaptured();
        battle::CharUnit::charUnitClear();
        for (const char* tag : {"My", "Enumy"}) loop.world().tags().addTag(tag);
        loop.create("PoolManager")->addComponent<engine::pool::Pool>()->setPoolName("PoolManager");
        // The innermost create runs first, which gives the path GameScene, UI Root, UI Camera,
        // with the banner "Start" below the camera.
        engine::GameObject* ui = loop.create("UI Camera", loop.create("UI Root", loop.create("GameScene")->transform())->transform());
        banner = loop.create("Start", ui->transform());
        link = loop.create("BattleUI")->addComponent<HeadlessHudLink>();
        auto& store = shelltest::tableStore(loop);
        // Index 5110019 stands in both this sheet and bossround, with different maps, so the map
        // that gets loaded tells which sheet was read.
        store.xmlData["morvaneround"] = shelltest::sheetOf({"iroundindex", "imapimageindex"}, {{"1001", "MapA"}, {"5110019", "MapB"}});
        store.xmlData["bossround"] = shelltest::sheetOf({"iroundindex", "imapimageindex"}, {{"5110019", "BossMap"}});
        store.xmlData["tributestageround"] = shelltest::sheetOf({"iroundindex", "imapimageindex"}, {{"5001", "TributeMap"}});
        loop.step();
    }
    void TearDown() override {
        // The handler is static and may capture locals of a test by reference, as the result test
        // does; left in place it would be called with dangling references.
        HeadlessHudLink::onResult() = nullptr;
        loop.world().clock().setTimeScale(1);
    }
    // Turns seconds into steps, rounding to the nearest: 0.9 s gives 54 steps. Without the added
    // half, a product that falls just below a whole number would lose a step.
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }

    engine::TestLoop loop;
    engine::GameObject* banner = nullptr;
    HeadlessHudLink* link = nullptr;
};

TEST_F(HeadlessRun, CoinsCountDownByTheirWorthAndTheLastOneEndsTheRound) {
    auto* stage = loop.create("BattleMapRoot")->addComponent<battle::BattleStage>();
    // The coin templates are looked up in the pool only after half a second of frames.
    run(0.5);
    auto* pool = engine::pool::Pool::shared(loop.world());
    ASSERT_TRUE(pool->hasTemplate(link->coinTemplate(true)));
    ASSERT_TRUE(pool->hasTemplate(link->coinTemplate(false)));
    // 51 is one gold coin worth 50 and one plain coin worth 1, so the count goes from 51 to 1 and
    // then to 0.
    link->setCoinNum(51);
    // The clock is slowed on purpose: collecting the gold coin has to bring the scale back to 1.
    loop.world().clock().setTimeScale(0.05);
    engine::Transform* gold = pool->spawn(link->coinTemplate(true));
    engine::Transform* coin = pool->spawn(link->coinTemplate(false));
    gold->gameObject()->sendMessage("bagGo", {}, true);
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), 1.0);
    EXPECT_EQ(link->coinNum, 1);
    EXPECT_FALSE(pool->isSpawned(gold));
    // With a worth of 1 still out, the stage must not begin its end; endEvent starts only when the
    // count reaches 0.
    EXPECT_EQ(stage->runningRoutines("endEvent"), 0u);
    coin->gameObject()->sendMessage("bagGo", {}, true);
    EXPECT_EQ(link->coinNum, 0);
    EXPECT_EQ(stage->runningRoutines("endEvent"), 1u);
}

// end() reports a victory, while resultOpen passes on the result it is given. Both log and call
// the handler, and a second result is not held back by the first.
TEST_F(HeadlessRun, TheResultIsLoggedAndHandedOn) {
    std::vector<battle::ResultType> seen;
    HeadlessHudLink::onResult() = [&](battle::ResultType r) { seen.push_back(r); };
    link->end();
    link->resultOpen(battle::ResultType::PillageDefeat);
    EXPECT_EQ(seen, (std::vector<battle::ResultType>{battle::ResultType::Victory, battle::ResultType::PillageDefeat}));
    EXPECT_EQ(engine::log::capturedCount("battle result: Victory"), 1u);
    EXPECT_EQ(engine::log::capturedCount("battle result: PillageDefeat"), 1u);
}

// Every hit spawns a label: each kind goes back to the pool a second of game time after its
// message, and the next spawn reuses it.
TEST_F(HeadlessRun, ALabelGoesBackToThePoolASecondAfterItsMessage) {
    auto* pool = engine::pool::Pool::shared(loop.world());
    engine::GameObject* source = loop.create("DamageLabel");
    source->addComponent<battle::headless::HeadlessLabel>();
    // The source is switched off before it becomes the template, so the labels seen at work are
    // the spawned copies.
    source->setActive(false);
    pool->addTemplate(source);
    // One entry for each message a label takes. Text comes in a LabelMessage, numbers in a
    // DamageMessage, whose true flag makes the first line read "120 (enemy)".
    const std::vector<std::pair<const char*, engine::Value>> messages{
        {"damageMessage", engine::Value::ofStruct(battle::DamageMessage{120, {}, true, 0})},
        {"healMessage", engine::Value::ofStruct(battle::DamageMessage{30, {}, false, 0})},
        {"labelSetMessage", engine::Value::ofStruct(battle::LabelMessage{"Miss", {}})}};
    engine::Transform* first = nullptr;
    for (const auto& [name, value] : messages) {
        engine::Transform* label = pool->spawn("DamageLabel");
        ASSERT_NE(label, nullptr) << name;
        // The first copy is remembered. Later passes can get the same pointer only because the
        // pass before them ended with the label back in the pool.
        if (!first) first = label;
        EXPECT_EQ(label, first) << name << ": the returned copy is reused";
        label->gameObject()->sendMessage(name, value, true);
        // The two waits bracket the second: after 0.9 s the label is still out, after 1.1 s it is
        // back.
        run(0.9);
        EXPECT_TRUE(pool->isSpawned(label)) << name;
        run(0.2);
        EXPECT_FALSE(pool->isSpawned(label)) << name;
    }
    EXPECT_EQ(engine::log::capturedCount("damage label: 120 (enemy)"), 1u);
    EXPECT_EQ(engine::log::capturedCount("heal label: 30"), 1u);
    EXPECT_EQ(engine::log::capturedCount("text label: Miss"), 1u);
}

// A participant that writes down the round change's messages.
class ChangeProbe : public tests::TestParticipant {
public:
    static void describe(engine::TypeInfo<ChangeProbe>& t);
    void battleEndRun() { calls.push_back("battleEndRun"); }
    void disable() { calls.push_back("disable"); }
};

void ChangeProbe::describe(engine::TypeInfo<ChangeProbe>& t) {
    t.base<tests::TestParticipant>();
    // Messages find their method by its registered name, so a method that is missing here would
    // leave no trace in calls.
    t.method("battleEndRun", &ChangeProbe::battleEndRun);
    t.method("disable", &ChangeProbe::disable);
}

}  // namespace

// The registration stands at global scope, so the unnamed namespace is closed before it and opened
// again after it.
ENGINE_COMPONENT_NAMED(ChangeProbe, "ChangeProbe")

namespace {

// The steps follow the change's timeline: the timer stops and the hero turns within the first
// frame, battleEndRun comes between about 1.4 and 1.6 s, and disable with the next map between
// about 3.9 and 4.1 s.
TEST_F(HeadlessRun, TheRoundChangeRunsTheUnitsOffAndLoadsTheNextMap) {
    // curRound counts the rounds already loaded and so is the index of the next entry. Here it
    // picks " 1001 ", whose spaces must be ignored for the row of MapA to be found.
    link->roundIndexList = {"1001", " 1001 "};
    link->curRound = 1;
    link->setTimeState(battle::TimerState::run);
    engine::GameObject* heroObject = loop.create("Hero");
    heroObject->setTag("My");
    auto* hero = heroObject->addComponent<ChangeProbe>();
    engine::GameObject* mobObject = loop.create("Mob");
    mobObject->setTag("Enumy");
    auto* mob = mobObject->addComponent<ChangeProbe>();
    // A registered group gives the change something to clear; the empty key list at the end would
    // prove nothing without it.
    auto group = std::make_shared<battle::CharUnit>();
    group->unitIndex = 1;
    ASSERT_TRUE(battle::CharUnit::charUnitAdd(group));
    loop.step();
    engine::GameObject* camera = loop.create("Game Camera");
    link->roundChange(*camera);
    loop.step();
    EXPECT_EQ(link->state, battle::TimerState::stop);
    EXPECT_NEAR(heroObject->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    run(1.4);
    EXPECT_TRUE(hero->calls.empty());
    run(0.2);
    EXPECT_EQ(hero->calls, std::vector<std::string>{"battleEndRun"});
    // Only the unit tagged "My" is told to run off. The one tagged "Enumy" gets nothing until both
    // are disabled together.
    EXPECT_TRUE(mob->calls.empty());
    run(2.3);
    EXPECT_EQ(mob->calls.size(), 0u);
    run(0.2);
    EXPECT_EQ(hero->calls, (std::vector<std::string>{"battleEndRun", "disable"}));
    EXPECT_EQ(mob->calls, std::vector<std::string>{"disable"});
    EXPECT_TRUE(battle::CharUnit::getCharUnitDicKeyList().empty());
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(link->curRound, 2);
    EXPECT_EQ(engine::log::capturedCount("round 2 loads MapA"), 1u);
}

// One call of NextMapLoad: round is the value of curRound before it, thus the index into rounds,
// and map is the name expected in the log.
struct MapCase {
    battle::STAGETYPE type;
    std::vector<std::string> rounds;
    int round;
    const char* map;
};

class NextMap : public HeadlessRun, public ::testing::WithParamInterface<MapCase> {};

TEST_P(NextMap, TheRoundSheetFollowsTheStageType) {
    const MapCase& c = GetParam();
    link->stageType = c.type;
    link->roundIndexList = c.rounds;
    link->curRound = c.round;
    link->NextMapLoad();
    EXPECT_EQ(link->curRound, c.round + 1);
    EXPECT_EQ(engine::log::capturedCount(std::string("loads ") + c.map), 1u) << c.map;
}

// The two boss cases use the same index at different places. As the second of two rounds 5110019
// is read from bossround and gives BossMap; as the first it is read from morvaneround and gives
// MapB.
INSTANTIATE_TEST_SUITE_P(
    Sheets, NextMap,
    ::testing::Values(MapCase{battle::STAGETYPE::BOSS, {"1001", "5110019"}, 1, "BossMap"},
                      MapCase{battle::STAGETYPE::BOSS, {"5110019", "1001"}, 0, "MapB"},
                      MapCase{battle::STAGETYPE::TRIBUTE, {"5001"}, 0, "TributeMap"},
                      MapCase{battle::STAGETYPE::STORY, {"1001"}, 0, "MapA"}));

// The round number moves on even when the sheet has no row for the index; the only other trace is
// the log line.
TEST_F(HeadlessRun, ARoundWithoutARowLoadsNothing) {
    link->roundIndexList = {"1001", "9999"};
    link->curRound = 1;
    link->NextMapLoad();
    EXPECT_EQ(link->curRound, 2);
    EXPECT_EQ(engine::log::capturedCount("has no map"), 1u);
}

}  // namespace

namespace {

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        loop.create("GameScene");
        auto& store = shelltest::tableStore(loop);
        // A "-1" marks an unused column. Stage 111010 thus has the single round 1001, while 111020
        // has a gap between 1002 and 1003 and a siege round in the last column.
        store.xmlData["morvanestagesetup"] = shelltest::sheetOf(
            {"istageindex", "icamproundsetup1", "icamproundsetup2", "icamproundsetup3", "icamproundsetup4",
             "icamproundsetup5", "isiegewarfare"},
            {{"111010", "1001", "-1", "-1", "-1", "-1", "-1"}, {"111020", "1001", "1002", "-1", "1003", "-1", "5110019"}});
        store.xmlData["morvaneround"] = shelltest::sheetOf({"iroundindex", "imapimageindex"}, {{"1001", "MapA"}});
        auto info = shell::UserInfo::Create();
        for (int territory = 0; territory < 2; ++territory) {
            auto d = std::make_shared<shell::Dominion>();
            auto s = std::make_shared<shell::Stage>();
            // Stage 111020 is in the second territory. Stage 111010, which other tests launch, is
            // in neither, so a launch must also work for a stage that no territory lists.
            s->stageIndex = territory == 0 ? "110010" : "111020";
            d->morvaneStageList = {s};
            // The realm is made on the first pass only, so both territories end up in realm 0.
            if (territory == 0) info->morvaneData.push_back(std::make_shared<shell::MorVane>());
            info->morvaneData.back()->dominionList.push_back(d);
        }
        shell::UserData::userInfo = info;
    }
    void TearDown() override {
        battle::headless::HeadlessHudLink::onResult() = nullptr;
        shell::UserData::userInfo = nullptr;
        // The kept launch is static, so an empty one replaces it before the next test.
        worldmap::StageSelect::keepLaunch({});
    }
    // The launch puts the link on GameScene, so null means that no battle was started. The scene
    // object itself must exist, as the result of find is used unchecked.
    battle::headless::HeadlessHudLink* link() {
        return engine::GameObject::find("GameScene")->getComponent<battle::headless::HeadlessHudLink>();
    }
    engine::TestLoop loop;
};

TEST_F(Launch, AStoryStageLeavesItsLaunchDataAndLoadsRoundOne) {
    ASSERT_TRUE(battle::headless::launchStoryStage("111010"));
    ASSERT_NE(link(), nullptr);
    EXPECT_EQ(link()->roundIndexList, std::vector<std::string>{"1001"});
    // Each round gets 10 coins, so this list is as long as the round list.
    EXPECT_EQ(link()->roundCoins, std::vector<int>{10});
    EXPECT_EQ(link()->stageType, battle::STAGETYPE::STORY);
    EXPECT_EQ(link()->curRound, 1);
    const worldmap::Launch& launch = link()->launch();
    EXPECT_EQ(launch.formValue("s_idx"), "111010");
    EXPECT_TRUE(launch.storyTab);
    EXPECT_EQ(launch.stageName, "111010");
    EXPECT_EQ(launch.setupSheet, "morvanestagesetup");
    EXPECT_EQ(launch.rounds, link()->roundIndexList);
    // The launch is the last one for the views too.
    EXPECT_EQ(worldmap::StageSelect::StageName, "111010");
    EXPECT_EQ(engine::log::capturedCount("round 1 loads MapA"), 1u);
}

TEST_F(Launch, ASiegeRoundMakesABossStageAndTheTerritoryIsFound) {
    ASSERT_TRUE(battle::headless::launchStoryStage("111020"));
    // The "-1" between 1002 and 1003 is dropped without leaving a gap, and the siege round goes
    // last. Its presence is what turns the stage type from STORY to BOSS.
    EXPECT_EQ(link()->roundIndexList, (std::vector<std::string>{"1001", "1002", "1003", "5110019"}));
    EXPECT_EQ(link()->roundCoins, (std::vector<int>{10, 10, 10, 10}));
    EXPECT_EQ(link()->stageType, battle::STAGETYPE::BOSS);
    EXPECT_EQ(shell::StageSelectMapUI::CurSelectMorvneIndex, 0);
    // Territories count from 1 and realms from 0: stage 111020 lies in the second territory of the
    // first realm, which gives 2 and 0.
    EXPECT_EQ(link()->launch().territory, 2);
    EXPECT_EQ(link()->launch().realm, 0);
    EXPECT_EQ(worldmap::StageSelect::CurKDindex, 2);
}

TEST_F(Launch, AStageWithoutARowDoesNotStart) {
    EXPECT_FALSE(battle::headless::launchStoryStage("999999"));
    // The refusal comes before a link is added, so a failed launch leaves the scene without one.
    EXPECT_EQ(link(), nullptr);
    EXPECT_EQ(engine::log::capturedCount("stage 999999 cannot start"), 1u);
}

}  // namespace

namespace {

TEST_F(Launch, TheHandOverStartsTheDeveloperBattleOnceAndItsResultEndsTheRun) {
    EXPECT_FALSE(shell::HandOver::openStartBattle());  // none set
    shell::HandOver::setStartBattle("111010");
    ASSERT_TRUE(shell::HandOver::openStartBattle());
    EXPECT_FALSE(shell::HandOver::startBattleFailed());
    ASSERT_NE(link(), nullptr);
    EXPECT_FALSE(loop.world().quitRequested());
    // The battle's result is what asks the world to quit; until then the run goes on.
    link()->end();
    EXPECT_TRUE(loop.world().quitRequested());
    EXPECT_FALSE(shell::HandOver::openStartBattle());  // once a run
}

TEST_F(Launch, AHandOverBattleThatCannotStartEndsTheRunAsFailed) {
    shell::HandOver::setStartBattle("999999");
    // True means only that a battle had been set and was tried. Whether it started is told by
    // startBattleFailed, and a failed start asks to quit at once, since no result will ever come.
    ASSERT_TRUE(shell::HandOver::openStartBattle());
    EXPECT_TRUE(shell::HandOver::startBattleFailed());
    EXPECT_TRUE(loop.world().quitRequested());
    shell::HandOver::setStartBattle("");
}

}  // namespace
