/*
 * Checks the engine's clock, seeded random numbers, frame order and input state by driving a
 * `TestLoop` frame by frame and reading the results. Every frame lasts 1/60 s, so the expected
 * times and counts follow from the number of steps. In the frame-order test, small probe
 * behaviours and routines append words to one shared list, whose final order is the result. Input
 * calls made between steps show up in the state only after the next step, so each of those tests
 * queues events, steps, then reads.
 */
#include "TestComponents.h"
#include "engine/TestLoop.h"
#include "engine/Describe.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace testing_engine;

TEST(Clock, StepsByFixedFrameTimeAndScales) {
    TestLoop loop;
    auto& c = loop.clock();
    loop.step(60);
    EXPECT_EQ(c.frameCount(), 60);
    EXPECT_NEAR(c.time(), 1.0, 1e-9);
    EXPECT_NEAR(c.deltaTime(), 1.0 / 60, 1e-12);
    c.setTimeScale(0.5);
    EXPECT_NEAR(c.deltaTime(), 0.5 / 60, 1e-12);  // effective at once
    loop.step(60);
    // 60 frames at scale 1 give 1.0 s, and 60 at scale 0.5 add 0.5 s; unscaled time counts both
    // runs in full, hence 2.0.
    EXPECT_NEAR(c.time(), 1.5, 1e-9);
    EXPECT_NEAR(c.unscaledTime(), 2.0, 1e-9);
    c.setTimeScale(0);
    loop.step(10);
    EXPECT_NEAR(c.time(), 1.5, 1e-9);
    EXPECT_EQ(c.deltaTime(), 0);
    EXPECT_NEAR(c.unscaledDeltaTime(), 1.0 / 60, 1e-12);
}

TEST(Clock, LocalDateFollowsUnscaledTime) {
    TestLoop loop({.startDate = "2026-03-04T05:06:07"});
    auto& c = loop.clock();
    int64_t start = c.nowMillis();
    EXPECT_EQ(start, *Clock::parseIsoMillis("2026-03-04T05:06:07"));
    // 2026-03-04 is 20516 days after 1970-01-01.
    EXPECT_EQ(start, ((20516LL * 24 + 5) * 60 + 6) * 60000 + 7000);
    // A tick is 100 ns, so a millisecond holds 10000 of them; the constant moves the origin from
    // 1970 to the tick epoch.
    EXPECT_EQ(c.nowTicks(), start * 10000 + Clock::kTicksAt1970);
    c.setTimeScale(0);
    loop.step(60);
    // The date runs on while game time is stopped: 60 unscaled frames are 1000 ms.
    EXPECT_EQ(c.nowMillis(), start + 1000);
}

TEST(Clock, ParsesIsoForms) {
    // A bare date means midnight. Fractions of a second, a missing seconds field and a trailing
    // "Z" are accepted; a month of 13 or leftover text yields no value.
    EXPECT_EQ(Clock::parseIsoMillis("1970-01-01"), 0);
    EXPECT_EQ(Clock::parseIsoMillis("1970-01-01T00:00:01.5"), 1500);
    EXPECT_EQ(Clock::parseIsoMillis("1970-01-02T00:00Z"), 86400000);
    EXPECT_FALSE(Clock::parseIsoMillis("yesterday"));
    EXPECT_FALSE(Clock::parseIsoMillis("2026-13-01"));
    EXPECT_FALSE(Clock::parseIsoMillis("2026-01-01X"));
}

TEST(Clock, FixedStepsAtTwoHundredthsOfASecond) {
    TestLoop loop;
    auto* r = loop.create("R")->addComponent<Recorder>();
    loop.step(60);
    // 50 fixed steps per second of game time. Frame 1 (1/60 s) is shorter than one step, so the
    // behaviour, started in frame 1, sees every step.
    EXPECT_EQ(loop.world().fixedStepCount(), 50);
    EXPECT_EQ(r->fixedUpdates, 50);
    loop.step();
    EXPECT_EQ(loop.world().fixedStepCount(), 50);  // 61/60 s: the 51st step is due at 1.02 s
    loop.step();
    // 62/60 s is about 1.033 s, past the 1.02 s at which step 51 falls due.
    EXPECT_EQ(loop.world().fixedStepCount(), 51);
}

TEST(Random, SeededRangesAndEnds) {
    Random::seed(99);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::value());
    Random::seed(99);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), first[static_cast<size_t>(i)]);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
        float f = Random::value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The upper end is excluded, so only 3, 4, 5 and 6 can turn up, and 2000 draws are ample to
    // meet all four.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::range(5, 5), 5);
    // An empty or reversed range answers its lower argument.
    EXPECT_EQ(Random::range(5, 2), 5);
}

namespace {
class OrderProbe : public Behaviour {
public:
    static void describe(TypeInfo<OrderProbe>& t) {
        t.base<Behaviour>();
        // `invoke` is given the method's name as a string, so the name is registered here.
        t.method("delayed", &OrderProbe::delayed);
    }
    std::vector<std::string>* out = nullptr;
    void update() override { out->push_back("update"); }
    void lateUpdate() override { out->push_back("late"); }
    void delayed() { out->push_back("invoke"); }
};

Routine frameRoutine(std::vector<std::string>* out) {
    for (;;) {
        // The wait comes before the push, so each resumption adds one entry, and starting the
        // routine adds none.
        co_await wait::nextFrame();
        out->push_back("routine");
    }
}
Routine eofRoutine(std::vector<std::string>* out) {
    for (;;) {
        co_await wait::endOfFrame();
        out->push_back("endOfFrame");
    }
}

class DestroyProbe : public Behaviour {
public:
    std::vector<std::string>* out = nullptr;
    void onDestroy() override { out->push_back("destroyed"); }
};

class SceneProbe : public Behaviour {
public:
    std::vector<std::string>* out = nullptr;
    void onLevelWasLoaded(int) override { out->push_back("sceneSwitch"); }
};
}  // namespace

TEST(FrameOrder, PinsTheOrderOfOneFrame) {
    TestLoop loop;
    loop.writeContent("scenes/Other.json", R"({"objects":[]})");
    std::vector<std::string> out;
    auto* keep = loop.create("Keep");
    // The probes' object must outlive the scene switch, or nothing would be left to record
    // "sceneSwitch".
    loop.world().dontDestroyOnLoad(keep);
    auto* p = keep->addComponent<OrderProbe>();
    p->out = &out;
    keep->addComponent<SceneProbe>()->out = &out;
    loop.step();  // starts
    p->startRoutine("r", frameRoutine(&out));
    p->startRoutine("e", eofRoutine(&out));
    auto* victim = loop.create("Victim");
    victim->addComponent<DestroyProbe>()->out = &out;
    p->invoke("delayed", 0);
    // Destruction is deferred: "destroyed" appears only after the frame's routines have reached
    // their end-of-frame wait.
    loop.world().destroy(victim);
    loop.world().addHook(Phase::Tweens, 0, [&] { out.push_back("tweens"); });
    loop.world().addHook(Phase::Render, 0, [&] { out.push_back("render"); });
    loop.world().loadScene("Other");
    // Drops whatever the set-up recorded, so the list holds exactly one frame.
    out.clear();
    loop.step();
    EXPECT_EQ(joined(out), "update routine invoke tweens late render endOfFrame destroyed sceneSwitch");
}

TEST(InputState, EventsApplyAtTheNextFrameAndTapsSpanTwoFrames) {
    TestLoop loop;
    auto& in = loop.world().input();
    in.tap({10, 20});
    EXPECT_EQ(in.touchCount(), 0);  // not before the frame's input phase
    loop.step();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, Touch::Phase::Began);
    EXPECT_TRUE(in.mouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), (Vec2{10, 20}));
    // Press and release were queued together, yet the release is held back a frame so that Began
    // and Ended can each be seen.
    loop.step();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, Touch::Phase::Ended);
    EXPECT_TRUE(in.mouseButtonUp(0));
    loop.step();
    EXPECT_EQ(in.touchCount(), 0);

    in.pressPointer(1, {0, 0});
    loop.step();
    in.movePointer(1, {5, 0});
    loop.step();
    EXPECT_EQ(in.touch(0).phase, Touch::Phase::Moved);
    EXPECT_EQ(in.touch(0).deltaPosition, (Vec2{5, 0}));
    // With no new event, a held pointer turns from Moved to Stationary.
    loop.step();
    EXPECT_EQ(in.touch(0).phase, Touch::Phase::Stationary);

    in.pressKey("escape");
    loop.step();
    EXPECT_TRUE(in.backKeyDown());
    EXPECT_TRUE(in.key("escape"));
    loop.step();
    // The down edge lasts one frame, while `key` stays true until the release.
    EXPECT_FALSE(in.backKeyDown());
    EXPECT_TRUE(in.key("escape"));
    in.releaseKey("escape");
    loop.step();
    EXPECT_TRUE(in.keyUp("escape"));
    EXPECT_FALSE(in.key("escape"));
}

TEST(InputState, MouseAxesAreThisFramesPointerMovementScaled) {
    TestLoop loop;
    auto& in = loop.world().input();
    in.pressPointer(0, {100, 100});
    loop.step();
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);  // a press puts the pointer down without moving it
    in.movePointer(0, {100, 100});
    loop.step();
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
    in.movePointer(0, {120, 90});
    in.movePointer(0, {130, 70});
    loop.step();
    // Both moves of the frame add up: x goes from 100 to 130, and 30 times the default scale 0.1
    // is 3; y drops by 30, giving -3.
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), -3.0f);
    EXPECT_FLOAT_EQ(in.axis("Mouse Z"), 0);
    loop.step();  // no movement this frame
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
    EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 0);
    in.setMouseAxisScale(1.0f);
    in.movePointer(0, {125, 70});
    loop.step();
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), -5.0f);
}

TEST(InputState, TheProjectFileSetsTheMouseAxisScale) {
    TestLoop loop;
    EXPECT_FLOAT_EQ(loop.world().input().mouseAxisScale(), 0.1f);
    loop.writeContent("project.json", R"({"mouseAxisScale": 0.5})");
    // The file is written after the loop was built, so a restart is needed for its scale to apply.
    loop.restart();
    auto& in = loop.world().input();
    EXPECT_FLOAT_EQ(in.mouseAxisScale(), 0.5f);
    in.pressPointer(0, {10, 10});
    loop.step();
    in.movePointer(0, {14, 10});
    loop.step();
    // 4 pixels times the file's 0.5.
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 2.0f);
}
