// The action-point timer: one run over the heroes, and the timer the game load starts.
#include "support/DemoRoad.h"

#include "engine/Clock.h"
#include "shell/ActionPoints.h"
#include "shell/Char.h"

#include <gtest/gtest.h>

#include <limits>

using shell::ActionPoints;
using shell::Char;

namespace {

// In spite of its name, nextAPTime holds the start of the running period, and 0 means that none is
// running. The default of 7 seconds is a marker: a test that finds 7 afterwards knows that the run
// did not write newApTimeSecond.
Char hero(int points, int64_t periodStart, int seconds = 7) {
    Char c;
    c.actionPoint = points;
    c.nextAPTime = periodStart;
    c.newApTimeSecond = seconds;
    return c;
}

}  // namespace

TEST(ActionPoints, TheClockCountsFromNineInTheMorningOf1970) {
    engine::Clock clock;
    clock.setStartDate("1970-01-01T09:00:00");
    EXPECT_EQ(ActionPoints::now(clock), 0);
    clock.setStartDate("1970-01-02T09:00:01.5");
    // One day is 86,400,000 ms and the 1.5 s past nine add 1,500, so fractions of a second must
    // survive the conversion.
    EXPECT_EQ(ActionPoints::now(clock), 86'401'500);
    clock.setStartDate("1970-01-01T00:00:00");
    EXPECT_EQ(ActionPoints::now(clock), -32'400'000);
}

TEST(ActionPoints, OneRunOverAHero) {
    const int64_t now = 1'800'000'000'000;
    // Subtracting this start from now directly would go past the int64_t range, so the case needs
    // a guarded difference. The expected seconds are then held at the int maximum.
    constexpr int64_t kFar = std::numeric_limits<int64_t>::min() + 1;
    struct Case {
        const char* what;
        Char before;
        int points;
        int64_t periodStart;
        int seconds;
    };
    // The elapsed time is cut to whole seconds and must exceed 300: 300,999 ms counts as 300 and
    // gives nothing, 301,000 ms counts as 301 and gives a point. A point that reaches the cap of
    // 10 clears the start to 0; below the cap the start becomes now, so the rest of a long wait is
    // lost.
    const Case cases[] = {
        {"300 s are not yet a period", hero(9, now - 300'000), 9, now - 300'000, 300},
        {"300.999 s truncate to 300", hero(9, now - 300'999), 9, now - 300'999, 300},
        {"at 301 s the tenth point stops the regeneration", hero(9, now - 301'000), 10, 0, 301},
        {"a long wait gives one point and a new period now", hero(3, now - 1'000'000), 4, now, 1000},
        {"no running period: untouched", hero(3, 0), 3, 0, 7},
        {"a full hero with a running period stops without an eleventh", hero(10, now - 400'000), 10, 0, 7},
        {"above the cap nothing is added either", hero(12, now - 5'000), 12, 0, 7},
        {"a period begun later than now gives nothing", hero(2, now + 60'000), 2, now + 60'000, -60},
        {"a start far in the past neither overflows nor gives more than one", hero(5, kFar), 6, now,
         std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        std::vector<Char> heroes{c.before};
        ActionPoints::regenerate(heroes, now);
        EXPECT_EQ(heroes[0].actionPoint, c.points) << c.what;
        EXPECT_EQ(heroes[0].nextAPTime, c.periodStart) << c.what;
        EXPECT_EQ(heroes[0].newApTimeSecond, c.seconds) << c.what;
    }
}

TEST(ActionPoints, EveryHeroOfTheListInOneRun) {
    const int64_t now = 10'000'000;
    // The middle hero has no running period and must not end the loop: the third still goes from 8
    // to 9 and, being below the cap, starts a new period.
    std::vector<Char> heroes{hero(1, now - 302'000), hero(0, 0), hero(8, now - 500'000)};
    ActionPoints::regenerate(heroes, now);
    EXPECT_EQ(heroes[0].actionPoint, 2);
    EXPECT_EQ(heroes[1].actionPoint, 0);
    EXPECT_EQ(heroes[2].actionPoint, 9);
    EXPECT_EQ(heroes[2].nextAPTime, now);
}

namespace {

// The demo root scene after a game load: the timer runs on `UserData`.
struct ActingTimer : testsupport::DemoRoad {
    void SetUp() override {
        DemoRoad::SetUp();
        shell::Login_Mgr::_Instance()->GooglePlayGamesLogin({}, {}, false);
        loop.step(4);
    }
    int64_t now() { return ActionPoints::now(loop.clock()); }
    // Looks the hero up anew on each call, because the tests assign a whole new charList and a
    // reference kept from before could dangle.
    Char& first() { return shell::UserData::userInfo->charList.at(0); }
};

}  // namespace

TEST_F(ActingTimer, TheGameLoadStartsOneTimerThatKeepsGoing) {
    EXPECT_EQ(shell::UserData::my->runningRoutines("actingTimer"), 1u);
    EXPECT_FALSE(engine::log::capturedContains("not built"));
    // The period starts now, so the first point falls due once 301 s have passed. Frames up to 305
    // leave room for the timer's own wait but are far too few for a second point.
    shell::UserData::userInfo->charList = {hero(0, now())};
    // Frames of one second: each run waits out its 0.1 s and the next starts in the next frame.
    for (int s = 0; s < 305; ++s) loop.stepSeconds(1.0);
    EXPECT_EQ(first().actionPoint, 1);
    const int64_t secondPeriod = first().nextAPTime;
    EXPECT_GT(secondPeriod, 0);
    for (int s = 0; s < 305; ++s) loop.stepSeconds(1.0);
    EXPECT_EQ(first().actionPoint, 2);
    EXPECT_GT(first().nextAPTime, secondPeriod);
    EXPECT_EQ(shell::UserData::my->runningRoutines("actingTimer"), 1u);
}

TEST_F(ActingTimer, FrozenTimeGivesNothingAndResumingAtMostOnePoint) {
    shell::UserData::userInfo->charList = {hero(3, now() - 200'000)};
    loop.clock().setTimeScale(0);
    // The clock behind now() runs on by 20 × 60 = 1,200 s while the scaled wait of the timer
    // stands still, so no run happens and the marker 7 stays.
    for (int s = 0; s < 20; ++s) loop.stepSeconds(60.0);
    EXPECT_EQ(first().actionPoint, 3);
    EXPECT_EQ(first().newApTimeSecond, 7);
    const int64_t resumed = now();
    loop.clock().setTimeScale(1);
    loop.step(7);
    EXPECT_EQ(first().actionPoint, 4);
    // The new period starts at the run after resuming, not at the frozen stretch's start.
    EXPECT_GT(first().nextAPTime, resumed);
    EXPECT_LE(first().nextAPTime, now());
    // The hero was made 1,200,000 ms before resumed with a period already 200,000 ms old. The
    // measured wait is therefore about 1,400 s, more than four periods long, yet it earns one
    // point.
    EXPECT_EQ(first().newApTimeSecond, (first().nextAPTime - (resumed - 1'200'000 - 200'000)) / 1000);
    loop.step(30);
    EXPECT_EQ(first().actionPoint, 4);
}
