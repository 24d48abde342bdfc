// The team HP gauge (both sides' totals, maxima fixed on the first pass, the trailing back bars,
// the unit counts with the pending waves) and the boss's four-layer bar with its damage trail.
#include "HudFixture.h"
#include "HudWidgets.h"
#include "TestParticipant.h"
#include "battle/BattleStage.h"
#include "battle/BossChar.h"
#include "battle/CharBattle.h"
#include "battle/CharUnitTimeGenData.h"
#include "battle_hud/BattleHpGage.h"
#include "battle_hud/BossGageBar.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>

using battle_hud::BattleHpGage;
using battle_hud::BossGageBar;

namespace {

class TeamGauge : public ::testing::Test, public tests::HudFixture {
protected:
    void SetUp() override {
        gauge = tests::addTeamGauge(*this);
        engine::GameObject* map = loop.create("BattleMapRoot");
        stage = map->addComponent<battle::BattleStage>();
        stage->isPlunderMap = true;  // no round set-up
        field = loop.create("Enemies", loop.create("Field")->transform());
        show();
        loop.step();
    }
    void TearDown() override { BattleHpGage::my.reset(); }

    battle::CharBattle* unit(const std::string& name, const std::string& tag, int hp, int cur) {
        battle::CharBattle* u = tests::addUnit(*this, name, tag, {}, hp);
        if (tag != "My") u->transform()->setParent(field->transform());
        u->stats.curHp = cur;
        return u;
    }
    std::string text(const char* path) const { return tests::labelAt(*gauge->gameObject(), path)->text(); }

    BattleHpGage* gauge = nullptr;
    battle::BattleStage* stage = nullptr;
    engine::GameObject* field = nullptr;
};

TEST_F(TeamGauge, BothSidesAreSummedAgainstTheFirstPassMaximaAndCounted) {
    unit("HeroA", "My", 1000, 1000);
    unit("HeroB", "My", 500, 250);
    battle::CharBattle* enemy = unit("Wolf", "Enumy", 800, 800);
    engine::GameObject* bossObject = loop.create("Boss", field->transform());
    bossObject->setTag("Boss");
    auto* boss = bossObject->addComponent<battle::BossChar>();
    loop.step();
    boss->stats.hp = 2000;
    boss->stats.curHp = 2000;
    // The boss's hit proxies carry the enemy tag but are no units: one below a field of
    // "BossDamageField" and a field itself (as the demo's boss map has them).
    engine::GameObject* fields = loop.create("BossDamageField", loop.create("Mapinfo")->transform());
    for (engine::GameObject* proxy : {loop.create("Proxy", loop.create("1", fields->transform())->transform()),
                                      loop.create("2", fields->transform())}) {
        proxy->addComponent<tests::TestParticipant>();
        proxy->setTag("Enumy");
    }
    stage->charUnitTimeGenDataList.emplace_back(2, "E2", 2, 10);  // a leader and two more to come
    loop.step();

    hud->hpGageStart();
    loop.step(2);
    EXPECT_EQ(gauge->myMaxHp, 1500);
    EXPECT_EQ(gauge->enumyMaxHp, 2800);
    EXPECT_NEAR(gauge->LhpFill(), 1250.0f / 1500.0f, 1e-5f);
    EXPECT_FLOAT_EQ(gauge->RhpFill(), 1.0f);
    EXPECT_FLOAT_EQ(gauge->RhpBackFill(), 1.0f);  // the first pass sets both back bars full
    EXPECT_GT(gauge->LhpBackFill(), gauge->LhpFill());
    EXPECT_EQ(text("LGageFrame/Lhp"), "1250(2)");
    EXPECT_EQ(text("RGageFrame/Rhp"), "2800(5)");

    // A hit: the front bar drops at once, the back bar closes 6 % of the gap a frame.
    enemy->stats.curHp = 100;
    loop.step();
    const float front = 2100.0f / 2800.0f;
    EXPECT_NEAR(gauge->RhpFill(), front, 1e-5f);
    float back = 1.0f + (1.0f - front) * -0.06f;
    EXPECT_NEAR(gauge->RhpBackFill(), back, 1e-5f);
    loop.step();
    back = back + (back - front) * -0.06f;
    EXPECT_NEAR(gauge->RhpBackFill(), back, 1e-5f);
    EXPECT_GT(gauge->RhpBackFill(), gauge->RhpFill());
    EXPECT_EQ(text("RGageFrame/Rhp"), "2100(5)");

    // A later unit adds no maximum; a fallen one leaves the count; the boss's maximum counts
    // whatever its tag, its HP only as "Boss".
    unit("Late", "Enumy", 300, 300);
    enemy->gameObject()->setActive(false);
    bossObject->setTag("Enumy");
    loop.step();
    EXPECT_EQ(gauge->enumyMaxHp, 2800);
    EXPECT_EQ(text("RGageFrame/Rhp"), "300(5)");
    EXPECT_EQ(text("LGageFrame/Lhp"), "1250(2)");
}

TEST_F(TeamGauge, ASideWithoutUnitsDrawsNothingUntilAJoiningEnemyRaisesItsMaximum) {
    unit("HeroA", "My", 1000, 600);
    hud->hpGageStart();
    loop.step(3);
    EXPECT_EQ(gauge->enumyMaxHp, 0);
    EXPECT_EQ(text("LGageFrame/Lhp"), "");
    EXPECT_TRUE(gauge->isStart);

    unit("Wave", "Enumy", 400, 400);
    hud->AddEnumyMaxHp(400);
    loop.step();
    EXPECT_EQ(text("LGageFrame/Lhp"), "600(1)");
    EXPECT_EQ(text("RGageFrame/Rhp"), "400(1)");
    EXPECT_NEAR(gauge->LhpFill(), 0.6f, 1e-5f);
    EXPECT_FLOAT_EQ(gauge->RhpFill(), 1.0f);

    // Hidden, the gauge stops; the next round's start begins again from zero maxima.
    show(false);
    show();
    loop.step(2);
    EXPECT_EQ(gauge->runningRoutines("HpGage"), 0u);
    hud->hpGageStart();
    loop.step(2);
    EXPECT_EQ(gauge->myMaxHp, 1000);
    EXPECT_EQ(gauge->enumyMaxHp, 400);
}

// ---- the boss bar ----------------------------------------------------------------------------

class BossBar : public ::testing::Test, public tests::HudFixture {
protected:
    void SetUp() override {
        bar = tests::addBossBar(*this);
        show();
        loop.step();
    }
    engine::ui::Sprite* layer(int n) const { return tests::spriteAt(*bar->gameObject(), "BossGageBarFrame/Gage" + std::to_string(n)); }
    engine::ui::Sprite* trail() const { return tests::spriteAt(*bar->gameObject(), "BossGageBarFrame/GageDamage"); }
    std::string text(const char* name) const {
        return tests::labelAt(*bar->gameObject(), std::string("BossGageBarFrame/") + name)->text();
    }
    void expectFull() const {
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(layer(n)->width(), 529);
            EXPECT_EQ(layer(n)->height(), 14);
            EXPECT_FLOAT_EQ(layer(n)->alpha(), 1.0f);
        }
        EXPECT_EQ(bar->curHpGageSpriteIndex, 3);
        EXPECT_EQ(trail()->width(), 529);
        EXPECT_EQ(trail()->depth(), 35);
    }
    BossGageBar* bar = nullptr;
};

TEST_F(BossBar, AtSixtyPercentTheTopLayerIsUsedUpAndTheTrailHalvesTowardsTheNextOne) {
    bar->init(2000);
    EXPECT_EQ(text("curHp"), "2000");
    EXPECT_EQ(text("maxHp"), "2000");
    expectFull();

    bar->curHpSet(1200);
    EXPECT_EQ(text("curHp"), "1200");
    EXPECT_FLOAT_EQ(layer(4)->alpha(), 0.0f);
    EXPECT_EQ(bar->curHpGageSpriteIndex, 2);
    EXPECT_EQ(layer(3)->width(), 211);  // 1269 - 2 x 529
    EXPECT_EQ(trail()->width(), 529);
    EXPECT_EQ(trail()->depth(), 25);
    loop.step(9);  // one trail step (0.1 s)
    EXPECT_EQ(trail()->width(), 370);
    loop.step(6);
    EXPECT_EQ(trail()->width(), 290);
    loop.step(120);
    EXPECT_EQ(trail()->width(), 211);

    bar->curHpSet(2000);
    expectFull();
}

TEST_F(BossBar, ABigHitUsesUpSeveralLayersAndZeroEmptiesTheLast) {
    bar->init(2000);
    bar->curHpSet(100);  // 5 %: w = 105
    EXPECT_EQ(bar->curHpGageSpriteIndex, 0);
    for (int n = 2; n <= 4; ++n) EXPECT_FLOAT_EQ(layer(n)->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(layer(1)->alpha(), 1.0f);
    EXPECT_EQ(layer(1)->width(), 105);
    EXPECT_EQ(trail()->depth(), 5);
    bar->curHpSet(0);
    EXPECT_EQ(layer(1)->width(), 0);
    EXPECT_EQ(text("curHp"), "0");
}

}  // namespace
