// A unit's world HP bar (`HpBar`): its sprites by kind and side, the first show, following its
// unit, the flash, the trailing fill and the fade-out at death, on the test's clock.
#include "battle_hud/HpBar.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using battle_hud::HpBar;

namespace {

// A unit under a side holder tagged `side`, its bar anchor, and a bar named `barName` with its
// four sprites.
struct BarWorld {
    engine::TestLoop loop;
    engine::GameObject* unit = nullptr;
    HpBar* bar = nullptr;
    // Seconds run since the start, or since a test last set it back to 0 to count from a hit.
    double now = 0;

    explicit BarWorld(const std::string& barName = "unitHpGage", const std::string& side = "Enumy") {
        for (const char* tag : {"My", "Enumy", "Boss"}) loop.world().tags().addTag(tag);
        engine::GameObject* group = loop.create("Group");
        // The side is tagged on the holder and not on the unit, so the bar has to look above its
        // target to find it.
        group->setTag(side);
        unit = loop.create("Unit", group->transform());
        unit->transform()->setPosition({1, 0, 4});
        engine::GameObject* b = loop.create(barName);
        bar = b->addComponent<HpBar>();
        bar->gage = sprite(b, "gage");
        bar->gageB = sprite(b, "gageB");
        bar->light = sprite(b, "light");
        bar->back = sprite(b, "back");
        loop.step();
    }
    engine::Ref<engine::ui::Sprite> sprite(engine::GameObject* bar, const char* name) {
        auto* s = loop.create(name, bar->transform())->addComponent<engine::ui::Sprite>();
        // A filled sprite draws only the part given by its fill amount, which is what the tests
        // read as the bar's length.
        s->setType(engine::ui::SpriteType::Filled);
        return engine::Ref<engine::ui::Sprite>(s);
    }
    // Runs the clock on to `t` seconds after the start.
    void until(double t) {
        // The half-step margin absorbs the rounding error of adding 0.01 repeatedly, which could
        // otherwise cost or add a step. `until(0.05)` from 0 makes five steps. A time already
        // passed runs nothing.
        while (now + 0.005 < t) {
            loop.stepSeconds(0.01);
            now += 0.01;
        }
    }
};

}  // namespace

TEST(HpBar, SpritesByTheBarsKindAndTheTargetsSide) {
    struct Case {
        const char* bar;
        const char* side;
        const char* front;
        const char* trail;
    };
    // The bar's name chooses hero or pet sprites, and the enemy tag overrides both. The last row
    // shows that "Boss" does not: a pet bar keeps its pet sprites there.
    const Case cases[] = {
        {"unitHpGage", "My", "HP_Hero", "HP_Hero_B"},   {"unitHpGage", "Enumy", "HP_Enemy", "HP_EnemyB"},
        {"petHpGage", "My", "HP_Pet", "HP_PetB"},       {"petHpGage", "Enumy", "HP_Enemy", "HP_EnemyB"},
        {"petHpGage", "Boss", "HP_Pet", "HP_PetB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bar) + " over " + c.side);
        BarWorld w(c.bar, c.side);
        w.bar->gameObject()->sendMessage("setTargetTra", engine::Value(static_cast<engine::Object*>(w.unit->transform())), true);
        EXPECT_EQ(w.bar->gage->spriteName(), c.front);
        EXPECT_EQ(w.bar->gageB->spriteName(), c.trail);
        // A hit must leave the chosen sprite as it is.
        w.bar->gameObject()->sendMessage("gageView", engine::Value(0.5f), true);
        EXPECT_EQ(w.bar->gage->spriteName(), c.front);
    }
    // The stage's set-up messages pick the variant by their flag.
    BarWorld w("petHpGage", "My");
    w.bar->setCharSprite(false);
    // The flag alone decides here: this is a pet bar on the own side, yet false gives the hero
    // sprites and true the enemy ones.
    EXPECT_EQ(w.bar->gage->spriteName(), "HP_Hero");
    w.bar->setCharSprite(true);
    EXPECT_EQ(w.bar->gageB->spriteName(), "HP_EnemyB");
    w.bar->setSprite(false);
    EXPECT_EQ(w.bar->gageB->spriteName(), "HP_PetB");
}

TEST(HpBar, OnlyTheFillsShowAfterAThirdOfASecondAndTheBarFollowsItsUnit) {
    BarWorld w;
    // Placed away from the unit, so that the bar can only reach the unit's position by following
    // it.
    w.bar->gameObject()->transform()->setPosition({9, 9, 9});
    w.bar->setTargetTra(w.unit->transform());
    EXPECT_FLOAT_EQ(w.bar->light->alpha(), 0);
    EXPECT_FLOAT_EQ(w.bar->back->alpha(), 1);
    EXPECT_FLOAT_EQ(w.bar->curHp, 1);
    // Samples on both sides of the third of a second: at 0.25 s the back still shows, at 0.35 s it
    // is hidden and the two fills remain.
    w.until(0.25);
    EXPECT_FLOAT_EQ(w.bar->back->alpha(), 1);
    w.until(0.35);
    EXPECT_FLOAT_EQ(w.bar->gage->alpha(), 1);
    EXPECT_FLOAT_EQ(w.bar->gageB->alpha(), 1);
    EXPECT_FLOAT_EQ(w.bar->back->alpha(), 0);
    EXPECT_FLOAT_EQ(w.bar->light->alpha(), 0);
    engine::Vec3 p = w.bar->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.z, 4, 1e-5);
    w.unit->transform()->setPosition({-3, 2, 7});
    w.loop.step();
    p = w.bar->transform()->position();
    EXPECT_NEAR(p.x, -3, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 7, 1e-5);
}

TEST(HpBar, AHitFlashesInStepsAndTheTrailHalvesTheGapThenCatchesUp) {
    BarWorld w;
    w.bar->setTargetTra(w.unit->transform());
    // Lets the first show finish, so that its hiding of the back does not mix with what the hit
    // does.
    w.until(0.4);
    w.now = 0;
    w.bar->gageView(0.5f);
    struct Step {
        double at;
        float scale, light, front, trail;
    };
    // The front fill drops in one go between 0.12 and 0.17 s. The trail then halves its gap to 0.5
    // three times, 1 to 0.75, 0.625 and 0.5625, and the fourth change closes the rest at once, so
    // it ends exactly on the front fill.
    const Step steps[] = {
        {0.05, 1.2f, 0.7f, 1, 1},     {0.12, 1, 0.5f, 1, 1},        {0.17, 1, 0.5f, 0.5f, 1},
        {0.22, 1, 0.3f, 0.5f, 1},     {0.32, 1, 0, 0.5f, 0.75f},    {0.47, 1, 0, 0.5f, 0.625f},
        {0.62, 1, 0, 0.5f, 0.5625f},  {0.77, 1, 0, 0.5f, 0.5f},
    };
    for (const Step& s : steps) {
        w.until(s.at);
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(w.bar->transform()->localScale().x, s.scale, 1e-5);
        EXPECT_NEAR(w.bar->light->alpha(), s.light, 1e-5);
        EXPECT_NEAR(w.bar->gage->fillAmount(), s.front, 1e-5);
        EXPECT_NEAR(w.bar->gageB->fillAmount(), s.trail, 1e-5);
        // The hit brings the back into view again after the first show had hidden it.
        EXPECT_FLOAT_EQ(w.bar->back->alpha(), 1);
    }
    EXPECT_FALSE(w.bar->isView);
    // A living unit's bar stays.
    w.until(3);
    // 3 s is well past the 2.1 s by which a bar hit down to zero has faded out.
    EXPECT_FLOAT_EQ(w.bar->gage->alpha(), 1);
}

TEST(HpBar, TwoHitsWithinAThirdOfASecondFlashOnceAndTheSecondTrailStartsWhereTheFirstGot) {
    BarWorld w;
    w.bar->setTargetTra(w.unit->transform());
    w.until(0.4);
    w.now = 0;
    w.bar->gageView(0.6f);
    w.until(0.2);
    w.bar->gageView(0.2f);  // the flash runs: not restarted
    w.until(0.22);
    // The same 0.3 as a single hit shows at 0.22 s. A flash restarted by the second hit would be
    // at 0.7 and scale 1.2.
    EXPECT_NEAR(w.bar->light->alpha(), 0.3f, 1e-5);
    EXPECT_NEAR(w.bar->transform()->localScale().x, 1, 1e-5);
    // The first trail never halved; the second starts from the full trailing fill.
    w.until(0.37);
    EXPECT_NEAR(w.bar->gage->fillAmount(), 0.2f, 1e-5);
    w.until(0.52);
    EXPECT_NEAR(w.bar->gageB->fillAmount(), 0.6f, 1e-5);  // 0.2 + (1 - 0.2) / 2
    // A third hit after the first trail's first halving carries on from there.
    w.until(0.6);
    w.bar->gageView(0.1f);
    EXPECT_NEAR(w.bar->light->alpha(), 0.7f, 1e-5);  // the flash had ended: a new one
    w.until(0.92);
    // 0.32 s after the third hit the first halving is done: from 0.6 towards 0.1 gives 0.35.
    EXPECT_NEAR(w.bar->gageB->fillAmount(), 0.1f + (0.6f - 0.1f) * 0.5f, 1e-5);
}

// The trail takes the same three halvings as after any hit, 1 to 0.5, 0.25 and 0.125, before it
// drops to 0. The fade begins only later, so an emptied bar stays visible for about a second.
TEST(HpBar, AtZeroTheFillsEmptyAndTheBarFadesOutTwoSecondsAfterTheKillingHit) {
    BarWorld w;
    w.bar->setTargetTra(w.unit->transform());
    w.until(0.4);
    w.now = 0;
    w.bar->setHpActive(true);
    w.bar->gageView(0);
    struct Step {
        double at;
        float front, trail, alpha;
    };
    // The alpha goes down in steps, 0.7, 0.4 and then 0. Both fills and the back fade together.
    const Step steps[] = {
        {0.7, 0, 0.125f, 1}, {0.8, 0, 0, 1}, {1.7, 0, 0, 1}, {1.8, 0, 0, 0.7f}, {1.95, 0, 0, 0.4f}, {2.1, 0, 0, 0},
    };
    for (const Step& s : steps) {
        w.until(s.at);
        SCOPED_TRACE(s.at);
        EXPECT_NEAR(w.bar->gage->fillAmount(), s.front, 1e-5);
        EXPECT_NEAR(w.bar->gageB->fillAmount(), s.trail, 1e-5);
        EXPECT_NEAR(w.bar->gage->alpha(), s.alpha, 1e-5);
        EXPECT_NEAR(w.bar->gageB->alpha(), s.alpha, 1e-5);
        EXPECT_NEAR(w.bar->back->alpha(), s.alpha, 1e-5);
    }
    // Taken again from the pool for another unit: full and showing its fills.
    w.bar->setTargetTra(w.unit->transform());
    // 0.4 s after the new target, past the first show. Neither the empty fills nor the finished
    // fade of the last unit may carry over.
    w.until(2.5);
    EXPECT_FLOAT_EQ(w.bar->gage->fillAmount(), 1);
    EXPECT_FLOAT_EQ(w.bar->gageB->fillAmount(), 1);
    EXPECT_FLOAT_EQ(w.bar->gage->alpha(), 1);
}
