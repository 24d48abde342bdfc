// The round's coins: the last enemy's drop through the HUD's "Gold" and "Coin", the flight into the
// bag, the gold counter, the round's end with the last arrival, the bag's place and a scene load
// while coins fly.
#include "HudFixture.h"
#include "battle/BattleHudLink.h"
#include "battle/BattleStage.h"
#include "battle/CharBattle.h"
#include "battle_hud/BattleCoin.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Label.h"
#include "shell/DelegateWizard.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using battle_hud::BattleCoin;

class Coins : public ::testing::Test, public tests::HudFixture {
protected:
    Coins() {
        BattleCoin::coinNum = 0;
        BattleCoin::sceneName = "EarlierMap";  // the test world's scene has no name
        BattleCoin::bagPos = {};
        auto* pool = engine::pool::Pool::shared(loop.world());
        engine::GameObject* templates = loop.create("Templates", pool->transform());
        templates->setActive(false);
        for (const char* name : {"Gold", "Coin"}) {
            engine::GameObject* coin = loop.create(name, templates->transform());
            coin->addComponent<BattleCoin>();
            loop.create("Shadow", coin->transform())->addComponent<engine::Renderer>();
            pool->addTemplate(coin);
        }
        loop.create("Bag", hud->transform())->transform()->setPosition({0.5f, 0.25f, 0});
        loop.create("UI Camera", root->transform()->find("UI Root"))->addComponent<engine::Camera>();
        map = loop.create("BattleMapRoot");
        engine::GameObject* game = loop.create("Game Camera", loop.create("Camera", loop.create("Mapinfo", map->transform())->transform())->transform());
        game->transform()->setPosition({0, 10, -10});
        loop.create("UI Camera", game->transform())->addComponent<engine::Camera>();
        stage = map->addComponent<battle::BattleStage>();
        shell::DelegateWizard::battleAllSkillPause += shell::CustomDelegate([this] { ++pauses; });
        loop.step();
    }
    // The HUD on round 1 of a one-round stage with that gold, and its last enemy.
    battle::CharBattle* lastEnemy(int gold) {
        hud->setRoundList({"1001"});
        hud->curRound = 1;
        hud->roundCoins = {gold};
        engine::GameObject* mob = loop.create("Mob");
        mob->transform()->setPosition({2, 0, 3});
        mob->setTag("Enumy");
        auto* unit = mob->addComponent<battle::CharBattle>();
        loop.step();
        return unit;
    }
    int counter() const { return std::stoi(label("X_Label/GoldPointLabel")); }
    std::set<engine::Transform*> flying() {
        auto out = engine::pool::Pool::shared(loop.world())->spawned();
        return {out.begin(), out.end()};
    }
    size_t stageEnds() const { return engine::log::capturedCount("battle end: stageEnd at"); }

    engine::GameObject* map = nullptr;
    battle::BattleStage* stage = nullptr;
    int pauses = 0;
};

TEST_F(Coins, TheWorthIsFiftyForANameWithGoldElseOne) {
    struct Case {
        const char* name;
        int worth;
    };
    for (const Case& c : {Case{"Gold", 50}, Case{"BigGoldPile", 50}, Case{"Coin", 1}, Case{"gold", 1}, Case{"", 1}})
        EXPECT_EQ(BattleCoin::worthOf(c.name), c.worth) << c.name;
}

struct DropCase {
    int gold;
    int golds, coins;
};

class CoinDrop : public Coins, public ::testing::WithParamInterface<DropCase> {};

// Each frame the counter holds the worth of every coin back in the pool; the round ends once, with
// the last arrival, and every arrival stops the timer. The first arrival undoes battle speed 2.4.
TEST_P(CoinDrop, EachArrivalCountsItsWorthAndTheLastEndsTheRound) {
    const DropCase& c = GetParam();
    battle::CharBattle* mob = lastEnemy(c.gold);
    loop.world().clock().setTimeScale(2.4f);
    const int pausesBefore = pauses;
    mob->coinView();
    EXPECT_EQ(BattleCoin::coinNum, c.gold);
    std::map<engine::Transform*, std::string> out;
    int counted = 0, golds = 0, coins = 0, endedWithOut = -1;
    bool sawSpeedUndone = false;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        loop.step();
        const auto now = flying();
        for (auto* t : now) out.emplace(t, t->gameObject()->name());
        for (auto it = out.begin(); it != out.end();) {
            if (now.count(it->first)) {
                ++it;
                continue;
            }
            counted += BattleCoin::worthOf(it->second);
            (it->second == "Gold" ? golds : coins)++;
            it = out.erase(it);
        }
        ASSERT_EQ(counter(), counted) << "frame " << frame;
        if (counted > 0 && !sawSpeedUndone) {
            EXPECT_FLOAT_EQ(loop.world().clock().timeScale(), 1.0f);
            sawSpeedUndone = true;
        }
        if (stageEnds() > 0 && endedWithOut < 0) endedWithOut = static_cast<int>(now.size());
    }
    EXPECT_EQ(golds, c.golds);
    EXPECT_EQ(coins, c.coins);
    EXPECT_EQ(counted, c.gold);
    EXPECT_EQ(BattleCoin::coinNum, 0);
    EXPECT_EQ(stageEnds(), 1u);
    EXPECT_EQ(endedWithOut, 0);  // the round ended with the last arrival, not before
    // Each arrival stops the timer, and so does the result screen as it opens.
    EXPECT_EQ(pauses - pausesBefore, c.golds + c.coins + 1);
    EXPECT_GE(engine::log::capturedCount("result screen: "), 1u);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinDrop,
                         ::testing::Values(DropCase{120, 2, 20}, DropCase{51, 1, 1}, DropCase{50, 0, 50}, DropCase{1, 0, 1}));

// The drop reads the amount through the HUD's bounds-checked accessor: a round of no gold or less,
// and the siege round a BOSS stage appends after its five, end at once without coins.
struct NoGoldCase {
    const char* name;
    std::vector<int> coins;
    int round, rounds;
};

class NoGold : public Coins, public ::testing::WithParamInterface<NoGoldCase> {};

TEST_P(NoGold, TheRoundEndsAtOnceWithoutCoins) {
    const NoGoldCase& c = GetParam();
    battle::CharBattle* mob = lastEnemy(0);
    hud->roundIndexList.assign(static_cast<size_t>(c.rounds), "1001");
    hud->curRound = c.round;
    hud->roundCoins = c.coins;
    hud->stageType = battle::STAGETYPE::BOSS;
    mob->coinView();
    loop.step();
    EXPECT_EQ(stageEnds(), 1u);
    EXPECT_EQ(stage->runningRoutines("endEvent"), 1u);
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(label("X_Label/GoldPointLabel"), "0");
}

INSTANTIATE_TEST_SUITE_P(Rounds, NoGold,
                         ::testing::Values(NoGoldCase{"zero", {0}, 1, 1}, NoGoldCase{"negative", {-20}, 1, 1},
                                           NoGoldCase{"siege", {10, 10, 10, 10, 10}, 6, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Coins, TheSiegeRoundHasNoEntryAndEarlierRoundsKeepTheirs) {
    hud->roundCoins = {10, 20, 30, 40, 50};
    EXPECT_EQ(hud->roundCoinOf(5), 50);
    EXPECT_EQ(hud->roundCoinOf(1), 10);
    EXPECT_EQ(hud->roundCoinOf(6), 0);
    EXPECT_EQ(hud->roundCoinOf(0), 0);
}

// The bag seen by the root's UI camera, at depth 20 in front of the map's UI camera; computed once
// per scene name.
TEST_F(Coins, TheBagsPlaceIsComputedOncePerScene) {
    auto* rootCamera = root->transform()->find("UI Root/UI Camera")->gameObject()->getComponent<engine::Camera>();
    auto* mapCamera = map->transform()->find(BattleCoin::kMapCamera)->gameObject()->getComponent<engine::Camera>();
    const engine::Vec3 v = rootCamera->worldToViewportPoint({0.5f, 0.25f, 0});
    const engine::Vec3 expected = mapCamera->viewportToWorldPoint({v.x, v.y, 20});
    const engine::Vec3 first = BattleCoin::BagPos();
    EXPECT_NEAR((first - expected).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(BattleCoin::sceneName, loop.world().activeScene()->name());
    map->transform()->find("Mapinfo/Camera/Game Camera")->setPosition({50, 0, 0});
    EXPECT_EQ(BattleCoin::BagPos(), first);  // same scene: the cached place
    BattleCoin::sceneName = "Elsewhere";
    EXPECT_GT((BattleCoin::BagPos() - first).magnitude(), 1.0f);
}

TEST_F(Coins, TheFlightTurnsTheShadowOffAndEndsInTheBag) {
    battle::CharBattle* mob = lastEnemy(1);
    mob->coinView();
    loop.step(2);
    ASSERT_EQ(flying().size(), 1u);
    engine::Transform* coin = *flying().begin();
    auto* shadow = coin->find("Shadow")->gameObject()->getComponent<engine::Renderer>();
    EXPECT_TRUE(shadow->enabled());
    loop.step(static_cast<int>(4.3 * 60) + 2);  // the bounce is over; the flight is under way
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_FALSE(shadow->enabled());
    EXPECT_EQ(coin->parent(), engine::pool::Pool::shared(loop.world())->transform());
    loop.step(static_cast<int>(0.45 * 60) + 2);
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(counter(), 1);
}

TEST_F(Coins, ASceneLoadReturnsFlyingCoinsUncounted) {
    loop.world().dontDestroyOnLoad(root);
    loop.writeContent("scenes/Other.json", R"({"objects": [{"name": "Thing"}]})");
    battle::CharBattle* mob = lastEnemy(120);
    mob->coinView();
    loop.step(static_cast<int>(4.3 * 60) + 20);  // the first coins are in the bag, the rest fly
    const int before = counter();
    ASSERT_GT(before, 0);
    ASSERT_FALSE(flying().empty());
    ASSERT_TRUE(loop.world().loadSceneNow("Other"));
    loop.step();
    EXPECT_TRUE(flying().empty());
    loop.step(60);
    EXPECT_EQ(counter(), before);
    EXPECT_GT(BattleCoin::coinNum, 0);
}

}  // namespace
