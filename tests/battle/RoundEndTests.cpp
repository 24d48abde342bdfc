// The battle unit's share of a round's end: the last enemy's coins, the plunder map's end, the
// winners' stop and cheer, and the run off the field between rounds.
#include "RecordingHudLink.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle/CharUnit.h"
#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/pool/Pool.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/State.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StringParameter.h"
#include "statemachine/StateMachineBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using battle::CharBattle;
namespace sm = StateMachine;

namespace tests {

// A coin that writes down when it appeared and when it reached the bag.
class CoinProbe : public engine::Behaviour {
public:
    // Exposes "bagGo" by name; each call of it adds one to the count of coins that reached the
    // bag.
    static void describe(engine::TypeInfo<CoinProbe>& t);
    struct Seen {
        std::string name;
        int64_t frame;
    };
    // Shared by all probes because the coins are pool copies which the test never holds itself. It
    // outlives a single test, so SetUp has to empty it.
    static std::vector<Seen>& appeared() {
        static std::vector<Seen> seen;
        return seen;
    }
    static int& bagged() {
        static int n = 0;
        return n;
    }
    // Runs at every activation, so a pooled coin that is used again is counted again. The frame
    // number lets the test measure the spacing between coins.
    void onEnable() override { appeared().push_back({gameObject()->name(), world().clock().frameCount()}); }
    void bagGo() { ++bagged(); }
};

void CoinProbe::describe(engine::TypeInfo<CoinProbe>& t) {
    t.base<engine::Behaviour>();
    t.method("bagGo", &CoinProbe::bagGo);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::CoinProbe, "CoinProbe")

namespace {

using tests::CoinProbe;

class RoundEnd : public ::testing::Test {
protected:
    // Resets what outlives a test (the log capture, the coin records and the unit registry), then
    // builds the coin pool, the clip names, the shared graph and the stage. The records are
    // cleared again at the end, so tests see only what they cause themselves.
    void SetUp() override {
        engine::log::clearCaptured();
        CoinProbe::appeared().clear();
        CoinProbe::bagged() = 0;
        battle::CharUnit::charUnitClear();
        for (const char* tag : {"My", "Enumy"}) loop.world().tags().addTag(tag);
        engine::GameObject* poolObject = loop.create("PoolManager");
        engine::GameObject* templates = loop.create("Templates", poolObject->transform());
        templates->setActive(false);
        auto* pool = poolObject->addComponent<engine::pool::Pool>();
        pool->setPoolName("PoolManager");
        for (const char* name : {"TestGold", "TestCoin"}) {
            loop.create(name, templates->transform())->addComponent<CoinProbe>();
            pool->addTemplate(templates->transform()->find(name)->gameObject());
        }
        // Maps clip names to the keys held by the clip players: the victory clip plays as "08" and
        // the run as "02", which are the keys the tests look for.
        loop.create("AssetHub")->addComponent<models::bremto::QDManager>()->aniDic = {{"Move01", "02"},
                                                                                     {"Victory01", "08"}};
        // All units of a test are given this one graph; the test for "isBattle" reads the
        // parameter from a unit's executing machine, not from here.
        graph->name = "Unit";
        graph->AddState<sm::State>("Idle", "idle");
        graph->AddParameter<sm::BoolParameter>("isBattle");
        graph->AddParameter<sm::StringParameter>("TargetTag");
        stage = loop.create("BattleMapRoot")->addComponent<battle::BattleStage>();
        run(0.5);  // past the set-up
        hud.calls.clear();
        CoinProbe::appeared().clear();
    }
    // The unit registry is static and would carry units of this world into the next test.
    void TearDown() override {
        battle::CharUnit::charUnitClear();
        loop.world().clock().setTimeScale(1);
    }
    // A started unit of a side whose own clip player holds "Victory01" and "Move01".
    CharBattle* unit(const std::string& name, const std::string& tag, engine::Vec3 at = {}) {
        // The tag and all components are in place before the step in which the unit starts.
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(at);
        auto* model = g->addComponent<models::bremto::OvrinChar>();
        model->charType = models::bremto::OvrinChar::Type::Monster;
        auto* clips = g->addComponent<engine::Animation>();
        engine::AnimationClip clip;
        // Ten seconds is longer than the tests that ask about clips run, so isPlaying cannot turn
        // false merely because a clip ran out.
        clip.length = 10;
        for (const char* c : {"08", "02"}) clips->addClip(clip, c);
        g->addComponent<sm::StateMachineBehaviour>()->SetStateMachine(graph);
        auto* u = g->addComponent<CharBattle>();
        g->setTag(tag);
        loop.step();
        return u;
    }
    // "08" is the key of "Victory01" in the dictionary made by SetUp.
    static bool cheers(CharBattle* u) { return u->gameObject()->getComponent<engine::Animation>()->isPlaying("08"); }
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }
    std::vector<std::string> coinNames() const {
        std::vector<std::string> names;
        for (const auto& c : CoinProbe::appeared()) names.push_back(c.name);
        return names;
    }

    engine::TestLoop loop;
    // Declared after `loop`, so it is destroyed first and withdraws itself as the current link
    // while the world still exists.
    tests::RecordingHudLink hud;
    std::shared_ptr<sm::StateMachine> graph = std::make_shared<sm::StateMachine>();
    battle::BattleStage* stage = nullptr;
};

struct CoinCase {
    int coins;
    std::vector<std::string> dropped;
    std::vector<int> frames;  // of each coin, counted from the first coin's frame
};

// n coins two a frame from frame `from` on, after `before`.
std::vector<int> twoAFrame(int n, int from, std::vector<int> before = {}) {
    for (int i = 0; i < n; ++i) before.push_back(from + i / 2);
    return before;
}

// Appends n copies of the name to `before`, so the gold pieces can be put in front of the single
// coins.
std::vector<std::string> repeat(const char* name, int n, std::vector<std::string> before = {}) {
    before.insert(before.end(), static_cast<size_t>(n), name);
    return before;
}

class CoinDrop : public RoundEnd, public ::testing::WithParamInterface<CoinCase> {};

// A gold piece is thrown while more than 50 remain and takes 50 off the count: 120 goes to 70 and
// then 20, which leaves 20 single coins. 51 gives one gold and one coin, while 50 is not above the
// limit and gives 50 coins.
TEST_P(CoinDrop, GoldWhileMoreThanFiftyRemainThenSingleCoins) {
    const CoinCase& c = GetParam();
    // Round 2 reads the second entry; the 3 in front would show up in the results if the round
    // were not turned into an index correctly.
    hud.coins = {3, c.coins};
    hud.round = 2;
    CharBattle* mob = unit("Mob", "Enumy", {2, 0, 3});
    engine::GameObject* shadow = loop.create("Shadow", mob->transform());
    // The unit stands at height 0 and its shadow at -1, so the coin height of -1 checked below is
    // the shadow's, not the body's.
    shadow->transform()->setLocalPosition({0, -1, 0});
    const int64_t first = loop.world().clock().frameCount();
    mob->coinView();
    // The HUD gets the full count at once, before a coin is thrown.
    EXPECT_EQ(hud.coinNum, c.coins);
    // Long enough for 50 coins at two a frame to appear and reach the bag, and for the body to
    // leave after 4 s.
    run(5.0);
    EXPECT_EQ(coinNames(), c.dropped);
    // Two a frame after a first empty frame.
    const auto& seen = CoinProbe::appeared();
    if (!seen.empty()) {
        EXPECT_GT(seen[0].frame, first);
    }
    // Must stop the test on a mismatch, because the loop below indexes both lists together.
    ASSERT_EQ(seen.size(), c.frames.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i].frame, seen[0].frame + c.frames[i]) << i;
    EXPECT_EQ(CoinProbe::bagged(), static_cast<int>(c.dropped.size()));
    for (auto* coin : engine::pool::Pool::shared(loop.world())->spawned()) {
        EXPECT_EQ(coin->localScale(), engine::Vec3(0.9f, 0.9f, 0.45f));
        const engine::Vec3 p = coin->position();
        EXPECT_FLOAT_EQ(p.y, -1.0f);
        // Coins scatter up to 2.4 units from the unit's x = 2 and z = 3 on each axis; the small
        // extra allows for float rounding.
        EXPECT_LE(std::abs(p.x - 2), 2.4f + 1e-4f);
        EXPECT_LE(std::abs(p.z - 3), 2.4f + 1e-4f);
    }
    EXPECT_EQ(mob->gameObject()->tag(), "Untagged");  // it left 4 s after the throw
    EXPECT_FALSE(mob->isInvoking("GOdespawn"));
}

INSTANTIATE_TEST_SUITE_P(Counts, CoinDrop,
                         // A gold piece stands for 50 throws, so it takes a frame of its own.
                         ::testing::Values(CoinCase{120, repeat("TestCoin", 20, {"TestGold", "TestGold"}), twoAFrame(20, 2, {0, 1})},
                                           CoinCase{51, {"TestGold", "TestCoin"}, {0, 1}},
                                           CoinCase{50, repeat("TestCoin", 50), twoAFrame(50, 0)}));

// With nothing to throw, the stage's "endEvent" starts within the call itself. The body keeps its
// own 4 s: it is still tagged at 3.9 s and gone at 4.1 s.
TEST_F(RoundEnd, ARoundOfNoCoinsEndsAtOnceAndTheBodyStillLeaves) {
    hud.coins = {0};
    CharBattle* mob = unit("Mob", "Enumy");
    mob->coinView();
    EXPECT_EQ(stage->runningRoutines("endEvent"), 1u);
    run(3.9);
    EXPECT_EQ(mob->gameObject()->tag(), "Enumy");
    EXPECT_TRUE(mob->isInvoking("GOdespawn"));
    run(0.2);
    EXPECT_EQ(mob->gameObject()->tag(), "Untagged");
    EXPECT_TRUE(CoinProbe::appeared().empty());
}

// Round 2 needs a second entry but the list has one. The count is then taken as 0: the HUD is told
// 0, the round ends at once, and one line is logged.
TEST_F(RoundEnd, ACoinListShorterThanTheRoundsDropsNoneAndIsLogged) {
    hud.coins = {5};
    hud.round = 2;
    CharBattle* mob = unit("Mob", "Enumy");
    mob->coinView();
    EXPECT_EQ(stage->runningRoutines("endEvent"), 1u);
    run(0.5);
    EXPECT_TRUE(CoinProbe::appeared().empty());
    EXPECT_EQ(hud.coinNum, 0);
    EXPECT_EQ(engine::log::capturedCount("no coin count for round 2"), 1u);
}

TEST_F(RoundEnd, APlunderMapEndsTwoSecondsLaterWithTheTimerStopped) {
    stage->isPlunderMap = true;
    CharBattle* mob = unit("Mob", "Enumy");
    // Set right before the call, so that the later change to `stop` can only come from what
    // coinView started.
    hud.state = battle::TimerState::run;
    mob->coinView();
    // The checks at 1.9 s and 2.1 s bracket the 2 s wait: before it neither the end routine nor
    // the timer has changed.
    run(1.9);
    EXPECT_EQ(stage->runningRoutines("endEvent"), 0u);
    EXPECT_EQ(hud.state, battle::TimerState::run);
    run(0.2);
    EXPECT_EQ(hud.state, battle::TimerState::stop);
    // Gives the end routine time to reach its result after the timer stopped.
    run(0.2);
    // No own unit is left on this field, so the stage ends in a plunder defeat.
    EXPECT_NE(std::find(hud.calls.begin(), hud.calls.end(), "resultOpen PillageDefeat"), hud.calls.end());
    EXPECT_TRUE(CoinProbe::appeared().empty());
}

struct CheerCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    int round, rounds;
    bool plunder;
    bool heroCheers, weaponCheers;
};

class Cheer : public RoundEnd, public ::testing::WithParamInterface<CheerCase> {};

TEST_P(Cheer, WinnersStopAndCheerOnlyAfterTheLastRound) {
    const CheerCase& c = GetParam();
    hud.round = c.round;
    // Only the length matters here: the last round is the one whose number equals the size of this
    // list.
    hud.rounds.assign(static_cast<size_t>(c.rounds), "1001");
    stage->isPlunderMap = c.plunder;
    CharBattle* hero = unit("Hero", "My");
    // Differs from the hero in nothing but its name, so the different outcome below rests on the
    // name.
    CharBattle* weapon = unit("castleweapon3", "My");
    // Sets the parameter first, so that finding it false afterwards proves that endChar cleared
    // it.
    hero->setBattleStartParameter(true);
    for (CharBattle* u : {hero, weapon}) u->endChar(false);
    EXPECT_FALSE(*hero->gameObject()->getComponent<sm::StateMachineBehaviour>()->executingStateMachine->GetPrameter("isBattle")->Boxed().get<bool>());
    EXPECT_EQ(cheers(hero), c.heroCheers);
    EXPECT_EQ(cheers(weapon), c.weaponCheers);
}

// Round 2 of 3 is followed by another, so nobody cheers. After round 3 of 3 the hero cheers and
// the weapon does not. On a plunder map both cheer, even at round 1 of 3.
INSTANTIATE_TEST_SUITE_P(Rounds, Cheer,
                         ::testing::Values(CheerCase{"Round2Of3", 2, 3, false, false, false},
                                           CheerCase{"Round3Of3", 3, 3, false, true, false},
                                           CheerCase{"Plunder", 1, 3, true, true, true}),
                         [](const ::testing::TestParamInfo<CheerCase>& i) { return std::string(i.param.name); });

TEST_F(RoundEnd, BetweenRoundsEachSideRunsOffItsOwnWay) {
    CharBattle* hero = unit("Hero", "My");
    CharBattle* mob = unit("Mob", "Enumy");
    for (CharBattle* u : {hero, mob}) u->battleEndRun();
    // Exactly one call per unit and nothing else, since SetUp emptied the record.
    EXPECT_EQ(hud.calls, (std::vector<std::string>{"endFilterEnd", "endFilterEnd"}));
    run(1.0);
    const engine::Vec3 h = hero->transform()->position();
    const engine::Vec3 m = mob->transform()->position();
    // 8 units a second of game time along each one's forward: +x for own units, -x for enemies.
    EXPECT_NEAR(h.x, 8.0f, 0.2f);
    EXPECT_NEAR(m.x, -8.0f, 0.2f);
    EXPECT_NEAR(h.z, 0.0f, 1e-3f);
    EXPECT_TRUE(hero->gameObject()->getComponent<engine::Animation>()->isPlaying("02"));
    hero->gameObject()->setActive(false);  // what the pool does to a disabled unit
    // Half a second more would add 4 units if the run went on; staying within 0.2 shows that
    // switching the unit off stops it.
    run(0.5);
    EXPECT_NEAR(hero->transform()->position().x, h.x, 0.2f);
}

}  // namespace
