// The headless HUD link: the current link while enabled, a timer that adds game time only while
// it runs, and the enemy HP total.
#include "battle/headless/HeadlessHudLink.h"
#include "engine/TestLoop.h"

#include <gtest/gtest.h>

namespace {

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
    link->AddEnumyMaxHp(300);
    link->AddEnumyMaxHp(200);
    EXPECT_EQ(link->enemyMaxHp, 500);
    link->gameObject()->setActive(false);
    EXPECT_EQ(battle::BattleHudLink::current(), nullptr);
}

}  // namespace
