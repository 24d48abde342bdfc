// The battle HUD: the round list and the round sheets, the timer on the test's clock, the stored
// speed, the round label, the options button and the way home.
#include "HudFixture.h"
#include "TestParticipant.h"
#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/CharUnit.h"
#include "battle/Option.h"
#include "battle_hud/BattleCoin.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/ui/Label.h"
#include "shell/DelegateWizard.h"
#include "shell/UserSaveData.h"
#include "tutorials/BattleTutorialControll.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

using battle::STAGETYPE;
using battle::TimerState;

namespace tests {

// A participant that writes down the way home's calls.
class HomeProbe : public TestParticipant {
public:
    static void describe(engine::TypeInfo<HomeProbe>& t);
    void disable() {
        // Logged before the object is switched off, so the order of the entries is the order in
        // which the calls arrived.
        calls().push_back(gameObject()->name() + " disable");
        gameObject()->setActive(false);
    }
    void endDestoryEnumy() {
        calls().push_back(gameObject()->name() + " destroy");
        world().destroy(gameObject());
    }
    // Shared by all probes, which gives one order across units, and kept between tests, so a test
    // clears it before it starts. Inside this class the function hides the inherited per-unit
    // `calls` vector.
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
};

void HomeProbe::describe(engine::TypeInfo<HomeProbe>& t) {
    t.base<TestParticipant>();
    // Both methods are registered under strings so that a call by name can reach a probe.
    t.method("disable", &HomeProbe::disable);
    t.method("endDestoryEnumy", &HomeProbe::endDestoryEnumy);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::HomeProbe, "HomeProbe")

namespace {

using tests::HudFixture;

class Hud : public ::testing::Test, public HudFixture {
protected:
    // `kind` becomes the unit's class name, which decides whether the teardown touches it at all.
    // `active` tells whether the unit is still switched on when the teardown begins.
    struct Unit {
        const char* name;
        const char* kind;
        bool active;
    };
    // A battle under way in a raid: one probe per unit (an inactive one put away after its start),
    // a unit group and a pooled unit "Unit".
    std::vector<engine::GameObject*> raidUnderWay(const std::vector<Unit>& units) {
        std::vector<engine::GameObject*> objects;
        for (const Unit& u : units) {
            engine::GameObject* g = loop.create(u.name);
            g->addComponent<tests::HomeProbe>()->kind = u.kind;
            objects.push_back(g);
        }
        // Participants register when they start, so every unit gets this step while it is still
        // active. Only then are some switched off, which leaves them known to the battle although
        // inactive.
        loop.step();
        for (size_t i = 0; i < units.size(); ++i)
            if (!units[i].active) objects[i]->setActive(false);
        auto group = std::make_shared<battle::CharUnit>();
        group->unitIndex = 1;
        EXPECT_TRUE(battle::CharUnit::charUnitAdd(group));
        auto* pool = battle::BattleUnitPoolManager::my.get();
        EXPECT_NE(pool, nullptr);
        // The check above does not end the function, because gtest's ASSERT macros cannot be used
        // in a function that returns a value. The pointer is therefore tested again before use.
        if (pool) pool->unitDic["Unit"].push_back(engine::Ref<engine::GameObject>(loop.create("Unit", pool->transform())));
        // Set so that a test can tell a way out that clears the raid flag from one that leaves it.
        worldmap::Raid_Mgr::_Instance().setRaid(true);
        return objects;
    }
};

// ---- rounds ----------------------------------------------------------------------------------

TEST_F(Hud, ARoundListResetsTheRoundAndTheGoldAndMakesTheHudTheLink) {
    // The round and the gold label start from values other than zero, so that the reset shows.
    hud->curRound = 4;
    engine::GameObject* gold = hud->transform()->find(battle_hud::BattleUI::kGoldLabel)->gameObject();
    gold->getComponent<engine::ui::Label>()->setText("120");
    hud->setRoundList({"1001", "1002"});
    hud->addRoundList("5110019");
    EXPECT_EQ(battle::BattleHudLink::current(), hud);
    EXPECT_EQ(hud->CurRound(), 0);
    EXPECT_EQ(label(battle_hud::BattleUI::kGoldLabel), "0");
    EXPECT_EQ(hud->RoundIndexList(), (std::vector<std::string>{"1001", "1002", "5110019"}));
    // setRoundList replaces the whole list, whereas addRoundList above appended to it.
    hud->setRoundList({"1002"});
    EXPECT_EQ(hud->RoundIndexList(), std::vector<std::string>{"1002"});
}

TEST_F(Hud, TheLaunchHandsItsRoundsKindAndGoldToTheHud) {
    worldmap::Launch launch = launchOf("morvanestagesetup", "111020");
    launch.rounds = {"1001", "1002", "5110019"};
    launch.stageType = worldmap::Launch::kBoss;
    launch.roundCoins = {30, 40};
    launch.territory = 3;
    // Left over from an imagined earlier battle; the hand-over has to bring it back to 0.
    hud->curRound = 3;
    // handOver reaches the HUD through this hook and the way home goes through leadHome, so each
    // is checked for being set before it is used.
    ASSERT_NE(worldmap::StageSelect::handToHud, nullptr);
    worldmap::StageSelect::handOver(launch);
    EXPECT_EQ(battle::BattleHudLink::current(), hud);
    EXPECT_EQ(hud->launch().stageName, "111020");
    EXPECT_EQ(hud->launch().territory, 3);
    // Compared by address: the link must give out the HUD's own launch, not a copy that could
    // drift from it.
    EXPECT_EQ(&battle::BattleHudLink::currentLaunch(), &hud->launch());
    EXPECT_EQ(worldmap::StageSelect::StageName, "111020");
    EXPECT_EQ(hud->RoundIndexList(), (std::vector<std::string>{"1001", "1002", "5110019"}));
    EXPECT_EQ(hud->nStageType(), STAGETYPE::BOSS);
    EXPECT_EQ(hud->roundCoin(), (std::vector<int>{30, 40}));
    EXPECT_EQ(hud->CurRound(), 0);
    ASSERT_NE(worldmap::StageSelect::leadHome, nullptr);
    worldmap::StageSelect::leadHome();
    EXPECT_EQ(engine::log::capturedCount("home to HomeMap"), 1u);
}

// `round` is the value of curRound before the load, and `map` is the name expected in the log.
struct MapCase {
    const char* name;
    STAGETYPE type;
    std::vector<std::string> rounds;
    int round;
    const char* map;
};

class NextMap : public Hud, public ::testing::WithParamInterface<MapCase> {};

TEST_P(NextMap, TheRoundSheetFollowsTheStageTypeAndThePlaceInTheList) {
    const MapCase& c = GetParam();
    hud->setRoundList(c.rounds);
    hud->stageType = c.type;
    // Before the load curRound is the zero-based place of the round to load, and afterwards it is
    // that round's one-based number. With {"1001", "5110019"} and curRound 1, the second id is
    // loaded and curRound becomes 2.
    hud->curRound = c.round;
    hud->NextMapLoad();
    EXPECT_EQ(hud->curRound, c.round + 1);
    // The map is seen only through the log line, and a count of exactly one also rules out a
    // second load.
    EXPECT_EQ(engine::log::capturedCount(std::string(" loads ") + c.map), 1u) << c.name;
    EXPECT_EQ(engine::log::capturedCount("has no map"), 0u) << c.name;
}

// The siege sheet is used only when three things meet: a BOSS stage, the last place in the list
// and the id 5110019. Take one away and the ordinary sheet answers, with MapB for that id and MapC
// for 1002. Blanks are removed inside an id as well as around it, so " 10 02\t" reads as 1002, and
// this happens before the siege test.
INSTANTIATE_TEST_SUITE_P(
    Sheets, NextMap,
    ::testing::Values(MapCase{"siege last of a BOSS stage", STAGETYPE::BOSS, {"1001", "5110019"}, 1, "BossMap"},
                      MapCase{"siege id first of a BOSS stage", STAGETYPE::BOSS, {"5110019", "1001"}, 0, "MapB"},
                      MapCase{"siege id last of a STORY stage", STAGETYPE::STORY, {"1001", "5110019"}, 1, "MapB"},
                      MapCase{"another last round of a BOSS stage", STAGETYPE::BOSS, {"5110019", "1002"}, 1, "MapC"},
                      MapCase{"tribute", STAGETYPE::TRIBUTE, {"5001"}, 0, "TributeMap"},
                      MapCase{"blanks removed", STAGETYPE::STORY, {"1001", " 10 02\t"}, 1, "MapC"},
                      MapCase{"blanks removed before the siege test", STAGETYPE::BOSS, {"1001", " 5110019"}, 1,
                              "BossMap"}),
    [](const auto& info) {
        // gtest accepts only letters, digits and underscores in a parameter name, so "siege last
        // of a BOSS stage" becomes "siege_last_of_a_BOSS_stage". The cast to unsigned char is
        // needed because isalnum is undefined for negative values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(Hud, ARoundWithoutARowIsLoggedWithItsSheetAndLeadsHome) {
    hud->setRoundList({"1001", "9999"});
    hud->curRound = 1;
    // Raised so that the last check can show that this failure takes the full way home, which
    // clears the flag.
    worldmap::Raid_Mgr::_Instance().setRaid(true);
    hud->NextMapLoad();
    // The counter moves on even though the load fails, which is why the log speaks of round 2 and
    // not of index 1.
    EXPECT_EQ(hud->curRound, 2);
    EXPECT_EQ(engine::log::capturedCount("round 2 (id \"9999\") has no map in sheet morvaneround"), 1u);
    EXPECT_EQ(engine::log::capturedCount("of 2 loads"), 0u);
    EXPECT_EQ(engine::log::capturedCount("home to HomeMap"), 1u);
    EXPECT_FALSE(worldmap::Raid_Mgr::_Instance().Raid());
}

// ---- timer -----------------------------------------------------------------------------------

class Timer : public Hud {
protected:
    void SetUp() override {
        // The order matters. Setting the list makes this HUD the link, and a HUD that is not the
        // link ignores the stored speed. The speed has to be stored before show(), which is when
        // it is read, and timeReset then gives a full bar over 600 seconds.
        hud->setRoundList({"1001"});
        record->setGameSpeed(1.0f);
        show();
        hud->timeReset(600);
        shell::DelegateWizard::battleAllSkillPause += shell::CustomDelegate([this] { ++pauses; });
        shell::DelegateWizard::battleAllSkillResume += shell::CustomDelegate([this] { ++resumes; });
    }
    int pauses = 0;
    int resumes = 0;
};

TEST_F(Timer, TheBarFillsFromTheTimeBeforeEachStepAndEmptiesWhenTimeIsUp) {
    EXPECT_FLOAT_EQ(fill(), 1.0f);
    // Shortens the span from 600 to 10 seconds, so that one second is a tenth of the bar.
    hud->maxSeconds = 10;
    hud->timerStart();
    loop.stepSeconds(2.0);
    EXPECT_FLOAT_EQ(fill(), 1.0f);  // 1 - 0 / 10: the step's own time is not counted yet
    EXPECT_FLOAT_EQ(hud->curTime(), 2.0f);
    loop.stepSeconds(3.0);
    // The bar shows the time before the step: 1 - 2 / 10 = 0.8 here, although 5 seconds have now
    // passed, and 1 - 5 / 10 = 0.5 after the next step.
    EXPECT_FLOAT_EQ(fill(), 0.8f);
    loop.stepSeconds(4.0);
    EXPECT_FLOAT_EQ(fill(), 0.5f);
    loop.stepSeconds(1.0);  // 9 + 1 reaches the end
    // By the same formula the bar would show 1 - 9 / 10 = 0.1. Reaching the limit within the step
    // overrides that and empties it.
    EXPECT_FLOAT_EQ(fill(), 0.0f);
}

TEST_F(Timer, SixHundredSecondsEmptyTheBarAndTheBattleTimeGoesOn) {
    hud->timerStart();
    for (int s = 0; s < 599; ++s) loop.stepSeconds(1.0);
    // The last of the 599 steps drew 1 - 598 / 600, a little above 0.003, so the bar is nearly
    // empty but not yet at zero.
    EXPECT_GT(fill(), 0.0f);
    loop.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    EXPECT_FLOAT_EQ(hud->curTime(), 600.0f);
    loop.stepSeconds(1.0);
    EXPECT_FLOAT_EQ(fill(), 0.0f);
    // Only the bar stops at the limit. The battle time keeps counting and the state stays at run,
    // so nothing here ends the battle.
    EXPECT_FLOAT_EQ(hud->curTime(), 601.0f);
    EXPECT_EQ(hud->timeState(), TimerState::run);
}

TEST_F(Timer, AtSpeedTwoPointFourTenSecondsOfWallClockAddTwentyFour) {
    // The stored speed is read when the HUD is shown, so it has to be hidden and shown again for
    // 2.4 to take effect.
    show(false);
    record->setGameSpeed(2.4f);
    show();
    hud->timerStart();
    // 600 frames at 60 a second are ten seconds, and 10 * 2.4 gives the 24 seconds expected.
    loop.step(600);
    EXPECT_NEAR(hud->curTime(), 24.0f, 1e-3f);
}

TEST_F(Timer, StopAndStartRaiseTheirHubsEveryTimeAndChangeTheStateOnce) {
    hud->timerStop();
    EXPECT_EQ(pauses, 1);
    hud->timerStart();
    // A second start raises the resume hub again but must not add a second timer routine. With two
    // of them, the 60 frames below would add two seconds instead of one.
    hud->timerStart();
    EXPECT_EQ(resumes, 2);
    EXPECT_EQ(hud->runningRoutines("timer"), 1u);
    loop.step(60);
    EXPECT_NEAR(hud->curTime(), 1.0f, 1e-4f);
    hud->timerStop();
    hud->timerStop();
    // One stop at the beginning and two here: the hub is raised even when the timer has already
    // stopped.
    EXPECT_EQ(pauses, 3);
    EXPECT_EQ(hud->runningRoutines("timer"), 0u);
    loop.step(60);
    EXPECT_NEAR(hud->curTime(), 1.0f, 1e-4f);
    // The battle's own calls go through the same two.
    hud->setTimeState(TimerState::run);
    EXPECT_EQ(resumes, 3);
    loop.step(30);
    EXPECT_NEAR(hud->curTime(), 1.5f, 1e-4f);
}

TEST_F(Timer, ShowingAgainNeverRestartsTheTimerAndHidingSetsTimeScaleOne) {
    record->setGameSpeed(1.7f);
    show(false);
    show();
    // The scale is the stored float widened to double, which differs slightly from the double
    // literal 1.7, so the expected value is widened in the same way.
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), static_cast<double>(1.7f));
    hud->timerStart();
    loop.step(60);
    const float before = hud->curTime();
    show(false);
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), 1.0);
    show();
    loop.step(60);
    // Hiding ends the timer routine but leaves the state at run, and showing does not bring the
    // routine back, so the clock stands still while the state still says run.
    EXPECT_FLOAT_EQ(hud->curTime(), before);
    EXPECT_EQ(hud->timeState(), TimerState::run);
    hud->timerStart();  // already running: the routine stays off
    loop.step(60);
    EXPECT_FLOAT_EQ(hud->curTime(), before);
    // A start acts only on a change of state, so the timer has to be stopped first before a start
    // sets the routine going again.
    hud->timerStop();
    hud->timerStart();
    loop.step(60);
    // 60 frames at speed 1.7 add about 1.7 seconds, and the bound of 1.6 leaves room for rounding.
    EXPECT_GT(hud->curTime(), before + 1.6f);
}

TEST_F(Timer, ATimerStartedWhileHiddenWaitsForTheNextStart) {
    show(false);
    hud->timerStart();
    // The state changes even on a hidden HUD, so run alone does not prove that the time is moving.
    EXPECT_EQ(hud->timeState(), TimerState::run);
    show();
    loop.step(60);
    EXPECT_FLOAT_EQ(hud->curTime(), 0.0f);
}

// ---- speed and the round label ---------------------------------------------------------------

struct SpeedCase {
    float stored;
    const char* sprite;
    double scale;
};

class Speed : public Hud, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(Speed, TheStoredSpeedPicksTheButtonAndTheTimeScale) {
    const SpeedCase& c = GetParam();
    hud->setRoundList({"1001"});
    record->setGameSpeed(c.stored);
    show();
    EXPECT_EQ(sprite("Option"), c.sprite) << c.stored;
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), c.scale) << c.stored;
}

// The button is chosen by an exact comparison of the float. 1.70001 is neither 1.0 nor 1.7 and
// falls through to the third sprite, while the time scale still takes the stored value unchanged.
INSTANTIATE_TEST_SUITE_P(Speeds, Speed,
                         ::testing::Values(SpeedCase{1.0f, "Battle_OptionA", 1.0},
                                           SpeedCase{1.7f, "Battle_OptionB", static_cast<double>(1.7f)},
                                           SpeedCase{2.4f, "Battle_OptionC", static_cast<double>(2.4f)},
                                           SpeedCase{1.70001f, "Battle_OptionC", static_cast<double>(1.70001f)}));

TEST_F(Hud, TheRoundLabelIsWrittenOneFrameAfterShowing) {
    hud->setRoundList({"1001", "1002", "1001", "1002", "1001"});
    hud->curRound = 2;
    // A marker text: finding it right after show() proves that the label has not been written yet.
    hud->transform()->find(battle_hud::BattleUI::kRoundLabel)->gameObject()->getComponent<engine::ui::Label>()->setText("-");
    show();
    EXPECT_EQ(label(battle_hud::BattleUI::kRoundLabel), "-");
    loop.step();
    EXPECT_EQ(label(battle_hud::BattleUI::kRoundLabel), "2/5");
}

TEST_F(Hud, APlunderMapReadsOneOfOne) {
    hud->setRoundList({"1001", "1002", "1001"});
    // On an ordinary map this would read "3/3", so "1/1" can only come from the plunder flag.
    hud->curRound = 3;
    engine::GameObject* map = loop.create("BattleMapRoot");
    // Switched off while the stage is added, so that isPlunderMap is already set when the
    // controller becomes active.
    map->setActive(false);
    map->addComponent<battle::BattleStage>()->isPlunderMap = true;
    map->setActive(true);  // the stage controller shows the HUD
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    loop.step();
    EXPECT_EQ(label(battle_hud::BattleUI::kRoundLabel), "1/1");
}

// No round list is set here, so the HUD never becomes the link. The label stays empty and the time
// scale stays at 1 in spite of the stored 2.4.
TEST_F(Hud, AHudThatIsNotTheLinkStaysPassiveWhenShown) {
    record->setGameSpeed(2.4f);
    show();
    loop.step();
    EXPECT_EQ(label(battle_hud::BattleUI::kRoundLabel), "");
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), 1.0);
}

// ---- options and home ------------------------------------------------------------------------

struct OptionCase {
    bool battleTutorial;
    bool heroRoom;
    bool opens;
};

class OptionButton : public Hud, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionButton, OpensTheBattleOptionsOutsideTheTutorials) {
    const OptionCase& c = GetParam();
    // Both flags are static, so each case sets the two of them and does not inherit a value from
    // the case before.
    tutorials::BattleTutorialControll::isBattleTutorial = c.battleTutorial;
    tutorials::CharRoomTutorialControll::isCharRoomTutorial = c.heroRoom;
    auto* option = battle::Option::my.get();
    ASSERT_NE(option, nullptr);
    // Starts at a value other than Battle, so that a refused opening can be seen from the type
    // staying as it was.
    option->type = battle::OptionType::Main;
    hud->optionOpen();
    EXPECT_EQ(active("UI Root/Option/Popup_Option"), c.opens);
    EXPECT_EQ(option->runningRoutines("timeZero"), c.opens ? 1u : 0u);
    EXPECT_EQ(option->type, c.opens ? battle::OptionType::Battle : battle::OptionType::Main);
}

INSTANTIATE_TEST_SUITE_P(Tutorials, OptionButton,
                         ::testing::Values(OptionCase{false, false, true}, OptionCase{true, false, false},
                                           OptionCase{false, true, false}, OptionCase{true, true, false}));

TEST_F(Hud, TheWayHomeTearsTheBattleDownAndLoadsTheTerritoryScene) {
    tests::HomeProbe::calls().clear();
    raidUnderWay({{"Hero", "CharBattle", true}, {"Boss", "BossChar", true}, {"Pooled", "CharBattle", false},
                  {"Other", "CastleWeapon", true}});
    auto* pool = battle::BattleUnitPoolManager::my.get();
    ASSERT_NE(pool, nullptr);

    hud->backHome();

    // Each unit is disabled and destroyed before the next one is touched. "Pooled" is inactive, so
    // it is destroyed without hearing "disable". "Other" belongs to a class outside the teardown
    // and hears nothing.
    EXPECT_EQ(tests::HomeProbe::calls(), (std::vector<std::string>{"Hero disable", "Hero destroy", "Boss disable",
                                                                   "Boss destroy", "Pooled destroy"}));
    EXPECT_FALSE(worldmap::Raid_Mgr::_Instance().Raid());
    EXPECT_TRUE(battle::CharUnit::getCharUnitDicKeyList().empty());
    EXPECT_FALSE(pool->isContain("Unit"));
    EXPECT_EQ(engine::log::capturedCount("home to HomeMap"), 1u);
    EXPECT_EQ(engine::log::capturedCount("OtherHome"), 0u);
}

// Each of the options' three ways out tears the battle down as the HUD's way home does: an active
// unit hears "disable", every unit of the two classes is destroyed, the groups and the pool are
// emptied; only the way home clears the raid flag.
TEST_F(Hud, TheOptionsWaysOutDestroyTheUnitsAndOnlyTheWayHomeClearsTheRaid) {
    struct Case {
        const char* what;
        void (battle::Option::*leave)();
        bool raidAfter;
    };
    const Case cases[] = {{"home", &battle::Option::backHome, false},
                          {"restart", &battle::Option::reStart, true},
                          {"world map", &battle::Option::goLastWorldMap, true}};
    auto* option = battle::Option::my.get();
    ASSERT_NE(option, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tests::HomeProbe::calls().clear();
        // Each pass builds a new battle and raises the raid flag again, so the flag cleared by
        // "home" does not affect the later cases. The helper also registers group 1 each time,
        // which it expects to succeed because the previous way out emptied the groups.
        std::vector<engine::GameObject*> objects = raidUnderWay(
            {{"Hero", "CharBattle", true}, {"Boss", "BossChar", true}, {"Pooled", "CharBattle", false}, {"Other", "CastleWeapon", true}});
        auto* pool = battle::BattleUnitPoolManager::my.get();
        ASSERT_NE(pool, nullptr);

        (option->*c.leave)();

        EXPECT_EQ(tests::HomeProbe::calls(), (std::vector<std::string>{"Hero disable", "Hero destroy", "Boss disable",
                                                                       "Boss destroy", "Pooled destroy"}));
        EXPECT_EQ(worldmap::Raid_Mgr::_Instance().Raid(), c.raidAfter);
        EXPECT_TRUE(battle::CharUnit::getCharUnitDicKeyList().empty());
        EXPECT_FALSE(pool->isContain("Unit"));
        // References rather than raw pointers: a reference turns false once its object is gone,
        // while a raw pointer to a destroyed object could not be tested.
        std::vector<engine::Ref<engine::GameObject>> refs(objects.begin(), objects.end());
        loop.step();
        EXPECT_FALSE(refs[0] || refs[1] || refs[2]);
        ASSERT_TRUE(refs[3]);  // another class stays
        option->Close();
        // The unit that survives is removed by hand, since otherwise the next pass would start
        // with an extra "Other".
        loop.world().destroy(objects[3]);
        loop.step();
    }
}

// ---- coins and the round change ------------------------------------------------------------------

// The drop hands the round's gold to the coins and spawns the HUD's own templates; nothing ends yet.
TEST_F(Hud, TheRoundsGoldGoesToTheCoinsWhichAreTheHudsOwn) {
    hud->setRoundList({"1001"});
    engine::GameObject* map = loop.create("BattleMapRoot");
    auto* stage = map->addComponent<battle::BattleStage>();  // which shows the HUD
    loop.step();
    hud->setCoinNum(12);
    EXPECT_EQ(battle_hud::BattleCoin::coinNum, 12);
    // Handing over the gold must not start the stage's ending routine.
    EXPECT_EQ(stage->runningRoutines("endEvent"), 0u);
    EXPECT_EQ(hud->coinTemplate(true), "Gold");
    EXPECT_EQ(hud->coinTemplate(false), "Coin");
}

TEST_F(Hud, TheRoundChangeStopsTheTimerTurnsTheUnitsOffAndLoadsTheNextMap) {
    tests::HomeProbe::calls().clear();
    hud->setRoundList({"1001", "1002"});
    // The first round is being played, so 1 is also the zero-based place of "1002", the round to
    // load next.
    hud->curRound = 1;
    show();
    hud->timerStart();
    engine::GameObject* unit = loop.create("Hero");
    unit->addComponent<tests::HomeProbe>();
    auto group = std::make_shared<battle::CharUnit>();
    group->unitIndex = 1;
    ASSERT_TRUE(battle::CharUnit::charUnitAdd(group));
    loop.step();
    engine::GameObject* camera = loop.create("Game Camera");
    hud->roundChange(*camera);
    loop.step();
    EXPECT_EQ(hud->timeState(), TimerState::stop);
    // 242 frames, which is four seconds and two frames over.
    loop.step(4 * 60 + 2);  // the turn and the run-off
    // Unlike the way home, a round change only switches the unit off. A "Hero destroy" entry here
    // would mean that it was lost between rounds.
    EXPECT_EQ(tests::HomeProbe::calls(), std::vector<std::string>{"Hero disable"});
    EXPECT_TRUE(battle::CharUnit::getCharUnitDicKeyList().empty());
    EXPECT_EQ(hud->CurRound(), 2);
    EXPECT_EQ(engine::log::capturedCount("round 2 of 2 loads MapC"), 1u);
}

}  // namespace
