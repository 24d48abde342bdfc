// The input table's virtual buttons and key axes, the axis reset, and what a touch knows of its
// taps and timing.
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::TestLoop;

// Fire mixes a key with a pointer button. Horizontal sets both of its rates, while Slide gives
// neither and turns snap off, so it shows the defaults.
constexpr const char* kTable = R"({
  "buttons": {"Fire": ["return", "mouse 0"]},
  "axes": {"Horizontal": {"negative": ["left", "a"], "positive": ["right", "d"], "gravity": 2, "sensitivity": 4},
           "Slide": {"positive": ["up"], "negative": ["down"], "snap": false}}
})";

// The loop already exists when the table is written, so restart() is what makes it read the file.
// in() asks the world on each call, because a test may restart the loop again and a kept reference
// would belong to the earlier run.
struct InputTable : ::testing::Test {
    void SetUp() override {
        engine::log::clearCaptured();
        loop.writeContent("input.json", kTable);
        loop.restart();
    }
    engine::Input& in() { return loop.world().input(); }
    TestLoop loop;
};

TEST_F(InputTable, AButtonIsHeldWhileAnyOfItsKeysIsAndPressedOrReleasedOnlyAsAWhole) {
    struct Frame {
        const char* what;
        std::function<void(engine::Input&)> feed;
        bool held, down, up;
    } frames[] = {
        {"return pressed", [](engine::Input& i) { i.pressKey("return"); }, true, true, false},
        {"mouse pressed too", [](engine::Input& i) { i.pressPointer(0, {5, 5}); }, true, false, false},
        {"return released", [](engine::Input& i) { i.releaseKey("return"); }, true, false, false},
        {"mouse released", [](engine::Input& i) { i.releasePointer(0, {5, 5}); }, false, false, true},
        {"nothing", [](engine::Input&) {}, false, false, false},
    };
    // The rows share one input, so each starts with the keys that earlier rows left held. Down is
    // expected only when the first key goes down, and up only when the last one is released.
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        f.feed(in());
        loop.step();
        EXPECT_EQ(in().button("Fire"), f.held);
        EXPECT_EQ(in().buttonDown("Fire"), f.down);
        EXPECT_EQ(in().buttonUp("Fire"), f.up);
    }
}

TEST_F(InputTable, KeyAxesRiseBySensitivityFallByGravityAndSnapBackFromTheOtherSide) {
    in().pressKey("d");
    loop.step();
    EXPECT_FLOAT_EQ(in().axisRaw("Horizontal"), 1);
    // A frame lasts 1/60 s, so a sensitivity of 4 a second adds 4/60.
    EXPECT_NEAR(in().axis("Horizontal"), 4.0f / 60, 1e-5f);
    loop.step(14);
    EXPECT_FLOAT_EQ(in().axis("Horizontal"), 1);  // 15 frames of 4/60: there, and held there
    in().pressKey("left");
    loop.step();
    EXPECT_FLOAT_EQ(in().axisRaw("Horizontal"), 0);  // both sides held
    // With both sides held the raw value is 0, so the axis falls by gravity: 2/60 off 1 leaves
    // about 0.967.
    EXPECT_NEAR(in().axis("Horizontal"), 1 - 2.0f / 60, 1e-5f);
    in().releaseKey("d");
    loop.step();
    EXPECT_FLOAT_EQ(in().axisRaw("Horizontal"), -1);
    // Without snap, one step from 0.967 towards -1 would give 0.9.
    EXPECT_NEAR(in().axis("Horizontal"), -4.0f / 60, 1e-5f);  // snapped to 0 first
    in().releaseKey("left");
    // Gravity gives back 2/60 a frame, so -4/60 needs exactly two frames to reach 0.
    loop.step(2);
    EXPECT_FLOAT_EQ(in().axis("Horizontal"), 0);

    // Without snap an axis turning round passes through the values between (3 a second unless
    // the table says otherwise).
    in().pressKey("up");
    // At 3 a second a frame adds 0.05, so 20 frames reach 1.
    loop.step(20);
    EXPECT_FLOAT_EQ(in().axis("Slide"), 1);
    in().releaseKey("up");
    in().pressKey("down");
    loop.step();
    EXPECT_FLOAT_EQ(in().axisRaw("Slide"), -1);
    // One frame back gives 0.95; with snap it would be -0.05.
    EXPECT_NEAR(in().axis("Slide"), 1 - 3.0f / 60, 1e-5f);
}

TEST_F(InputTable, UnknownNamesReadNothingAndAreLoggedOnceEach) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(in().button("Jump"));
        EXPECT_FLOAT_EQ(in().axis("Vertical"), 0);
        EXPECT_FLOAT_EQ(in().axisRaw("Vertical"), 0);
    }
    // The name was asked for three times and Vertical six, since axis() and axisRaw() both look it
    // up, yet each has one line. A wrong name in a call does not count as a content error either.
    EXPECT_EQ(engine::log::capturedCount("input: no button named 'Jump' in the input table"), 1u);
    EXPECT_EQ(engine::log::capturedCount("input: no axis named 'Vertical' in the input table"), 1u);
    EXPECT_EQ(loop.world().contentErrors(), 0);
}

TEST_F(InputTable, BadEntriesAreContentErrorsAndTheRestLoads) {
    loop.writeContent("input.json", R"({
      "buttons": {"Fire": "return", "Jump": ["space"]},
      "axes": {"Mouse X": {"positive": ["right"]}, "Empty": {"gravity": 1}, "Up": {"positive": ["up"], "sensitivty": 2}}
    })");
    loop.restart();
    // Three of the four are matched by message below. That leaves the misspelt "sensitivty" in Up,
    // an axis that still loads and answers its key.
    EXPECT_EQ(loop.world().contentErrors(), 4);
    EXPECT_EQ(engine::log::capturedCount("button 'Fire' must be a list of key names"), 1u);
    EXPECT_EQ(engine::log::capturedCount("'Mouse X' is a built-in mouse axis"), 1u);
    EXPECT_EQ(engine::log::capturedCount("axis 'Empty' names no key"), 1u);
    in().pressKey("space");
    in().pressKey("up");
    loop.step();
    EXPECT_TRUE(in().button("Jump"));
    EXPECT_FLOAT_EQ(in().axisRaw("Up"), 1);
}

TEST_F(InputTable, ResettingTheAxesZeroesEveryAxisForTheRestOfTheFrame) {
    in().pressKey("right");
    in().pressPointer(0, {10, 10});
    // Twenty frames are more than the 15 Horizontal needs to reach 1, and the pointer move then
    // gives Mouse X something to lose.
    loop.step(20);
    in().movePointer(0, {30, 10});
    loop.step();
    in().resetInputAxes();
    for (const char* axis : {"Horizontal", "Mouse X"}) {
        EXPECT_FLOAT_EQ(in().axis(axis), 0) << axis;
        EXPECT_FLOAT_EQ(in().axisRaw(axis), 0) << axis;
    }
    loop.step();
    // The reset clears values, not held keys. The raw value is back at 1 a frame later, but the
    // smoothed one climbs from 0 again and shows 4/60 instead of 1.
    EXPECT_FLOAT_EQ(in().axisRaw("Horizontal"), 1);
    EXPECT_NEAR(in().axis("Horizontal"), 4.0f / 60, 1e-5f);
}

TEST(TouchTaps, QuickPressesNearTheLastCountAsASeries) {
    TestLoop loop;
    auto& in = loop.world().input();
    struct Tap {
        engine::Vec2 at;
        int framesBefore;
        int count;
    } taps[] = {{{100, 100}, 0, 1}, {{110, 105}, 10, 2}, {{100, 100}, 10, 3},
                {{300, 100}, 10, 1}, {{300, 100}, 40, 1}};
    // Each press and each release takes a frame of its own, so presses are framesBefore + 2 frames
    // apart: 12 frames (0.2 s) continue a series, 42 (0.7 s) start a new one. The second tap is
    // about 11 units from the first and still counts, while the jump of 200 units starts again at
    // 1.
    for (const Tap& t : taps) {
        loop.step(t.framesBefore);
        in.pressPointer(0, t.at);
        loop.step();
        ASSERT_EQ(in.touchCount(), 1);
        EXPECT_EQ(in.touch(0).tapCount, t.count) << t.at.x << " after " << t.framesBefore;
        in.releasePointer(0, t.at);
        loop.step();
    }
}

TEST(TouchTaps, DeltaTimeIsTheTimeBetweenATouchsLastTwoChanges) {
    TestLoop loop;
    auto& in = loop.world().input();
    in.pressPointer(0, {10, 10});
    loop.step();
    EXPECT_FLOAT_EQ(in.touch(0).deltaTime, 0);
    loop.step(5);
    in.movePointer(0, {20, 10});
    loop.step();
    // The press is seen in frame 1 and the move in frame 7, after five still frames: six frames
    // apart.
    EXPECT_NEAR(in.touch(0).deltaTime, 6.0 / 60, 1e-5);
    loop.step(2);
    EXPECT_NEAR(in.touch(0).deltaTime, 6.0 / 60, 1e-5);  // still: unchanged
    in.releasePointer(0, {20, 10});
    loop.step();
    // The release comes in frame 10, three after the move, so the still frames count towards the
    // time but do not update it themselves.
    EXPECT_NEAR(in.touch(0).deltaTime, 3.0 / 60, 1e-5);
}

TEST(ClockCapture, ACaptureRateFixesEveryFramesLengthUntilTurnedOff) {
    engine::Clock c;
    c.setCaptureFramerate(25);
    c.beginFrame(0.5);
    c.beginFrame();
    // At 25 frames a second each frame lasts 0.04 s, and the 0.5 passed in is ignored: two frames
    // make 0.08.
    EXPECT_NEAR(c.time(), 0.08, 1e-12);
    EXPECT_NEAR(c.unscaledDeltaTime(), 0.04, 1e-12);
    c.setTimeScale(0.5);
    c.beginFrame(1.0);
    // The time scale still applies to a fixed frame: 0.04 * 0.5 adds 0.02.
    EXPECT_NEAR(c.time(), 0.1, 1e-12);
    c.setCaptureFramerate(0);
    c.beginFrame(0.5);
    // With capture off the passed length counts again, at the scale still in force: 0.5 * 0.5 adds
    // 0.25.
    EXPECT_NEAR(c.time(), 0.35, 1e-12);
    c.setCaptureFramerate(-3);
    EXPECT_EQ(c.captureFramerate(), 0);
}

}  // namespace
