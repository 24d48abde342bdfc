/*
 * Plays input scripts against a test world and checks what its components see, frame by frame. A
 * script is parsed from text or loaded from a file, then beforeFrame is called ahead of each loop
 * step so that the input is in place when the components update. The probes turn what they see
 * into strings that carry the frame number, so comparing one list checks both order and timing.
 * Other tests stop at parsing and look at refused lines, limits and include caps. Log checks read
 * a shared capture buffer, which is cleared first so that older lines cannot match.
 */
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/input/InputScript.h"
#include "engine/draw/Canvas.h"
#include "engine/Log.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

#include <unistd.h>

using namespace engine;
using engine::input::InputScript;

namespace {
// Within one frame the touches are recorded first, then escape, return, scroll and typed text, so
// expected lists must follow that order. A frame without input adds nothing.
struct Probe : Behaviour {
    std::vector<std::string> seen;
    void update() override {
        auto& in = world().input();
        std::string f = std::to_string(Time::frameCount());
        for (auto& t : in.touches()) {
            // Indexed by the numeric value of the touch phase, so the names must stay in the order
            // of that enum.
            const char* ph[] = {"began", "moved", "stationary", "ended", "canceled"};
            seen.push_back(f + ":" + ph[int(t.phase)] + "@" + std::to_string(std::lround(t.position.x)) + "," +
                           std::to_string(std::lround(t.position.y)));
        }
        if (in.keyDown("escape")) seen.push_back(f + ":back");
        if (in.keyDown("return")) seen.push_back(f + ":return");
        if (in.scrollAxis() != 0) seen.push_back(f + ":scroll");
        if (!in.typedText().empty()) seen.push_back(f + ":type " + in.typedText());
    }
};

// Records each pause and return with the frame and the clock's local time in ms.
struct PauseProbe : Behaviour {
    std::vector<std::string> seen;
    // A pause comes from beforeFrame, ahead of the step that counts the next frame, so the number
    // recorded is that of the last finished frame.
    void onApplicationPause(bool paused) override {
        seen.push_back(std::string(paused ? "pause" : "resume") + "@" + std::to_string(Time::frameCount()) + " " +
                       std::to_string(world().clock().nowMillis()));
    }
};

// Can be called again to carry on where the script stopped, and may run past its end, where the
// extra frames show that no further input arrives.
void play(TestLoop& loop, InputScript& s, int frames) {
    for (int i = 0; i < frames; ++i) {
        s.beforeFrame(loop.world());
        loop.step();
    }
}
}  // namespace

TEST(InputScript, PlaysTapsWaitsKeysAndDragsFrameByFrame) {
    TestLoop loop;
    auto* p = loop.create("P")->addComponent<Probe>();
    InputScript s;
    // A tap's release comes one frame after its press, while the next step is already running: the
    // 3-frame wait covers frames 4 to 6 and back falls on 7. The drag divides 30 by 3, moves 10 a
    // frame and makes its third move the release, so it takes frames 9 to 12.
    ASSERT_TRUE(s.parse("# demo\nwait 2\ntap 10,20\nwait 3\nback\nkey return\ndrag 0,0 30,0 3\nscroll -1\n"));
    play(loop, s, 16);
    EXPECT_EQ(p->seen, (std::vector<std::string>{
                           "3:began@10,20", "4:ended@10,20",  // wait 2 = frames 1 and 2
                           "7:back", "8:return",              // after the 3-frame wait
                           "9:began@0,0", "10:moved@10,0", "11:moved@20,0", "12:ended@30,0",
                           "13:scroll"}))
        << ::testing::PrintToString(p->seen);
    EXPECT_TRUE(s.finished());
}

TEST(InputScript, TypedTextLastsOneFrameWithItsSpaces) {
    TestLoop loop;
    auto* p = loop.create("P")->addComponent<Probe>();
    InputScript s;
    // Everything after the first space is the text, inner space included. The wait takes frame 2,
    // so text that lasted longer than its frame would show up there.
    ASSERT_TRUE(s.parse("type 미 라\nwait 1\ntype x\n"));
    EXPECT_FALSE(InputScript().parse("type\n"));
    play(loop, s, 4);
    EXPECT_EQ(p->seen, (std::vector<std::string>{"1:type 미 라", "3:type x"})) << ::testing::PrintToString(p->seen);
}

TEST(InputScript, WaitInSecondsFollowsUnscaledTime) {
    TestLoop loop;
    auto* p = loop.create("P")->addComponent<Probe>();
    // Scaled time now stands still, so a wait measured in it would not end within the 40 frames
    // played.
    Time::setTimeScale(0);
    InputScript s;
    ASSERT_TRUE(s.parse("wait 0.5s\ntap 1,1\n"));
    play(loop, s, 40);
    ASSERT_FALSE(p->seen.empty());
    EXPECT_EQ(p->seen.front(), "31:began@1,1");  // 0.5 s = 30 frames of 1/60 s
}

TEST(InputScript, TapOnAnObjectUsesTheLocatorsAndLogsWhatItCannotFind) {
    TestLoop loop;
    auto* p = loop.create("P")->addComponent<Probe>();
    auto* b = loop.create("Button", loop.create("UI Root")->transform());
    b->transform()->setPosition({100, 50, 0});
    // A locator answers for the objects it knows and returns nullopt for the others. This one
    // gives the button's own position as the point to tap.
    InputScript::addLocator([](GameObject& g) -> std::optional<Vec2> {
        if (g.name() != "Button") return std::nullopt;
        Vec3 pos = g.transform()->position();
        return Vec2{pos.x, pos.y};
    });
    InputScript s;
    log::clearCaptured();
    // An unknown path still parses, because objects are looked up when the step plays. The failed
    // tap is logged and does not stop the script.
    ASSERT_TRUE(s.parse("tap UI Root/Button\ntap Nowhere\n"));
    play(loop, s, 3);
    ASSERT_FALSE(p->seen.empty());
    EXPECT_EQ(p->seen.front(), "1:began@100,50");
    EXPECT_TRUE(log::capturedContains("no active object 'Nowhere' to tap"));
}

TEST(InputScript, BadLinesAreReportedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* why;
    };
    // Besides missing words these cover numbers that a plain conversion could let through: one too
    // large for 32 bits, a negative count, trailing letters, nan and inf. "wait nans" is nan with
    // the seconds suffix, hence the complaint about seconds.
    for (auto c : {Case{"wait x", "bad number of frames"}, Case{"tap", "tap needs"}, Case{"press 1", "needs a point"},
                   Case{"drag 1,1", "drag needs two points"}, Case{"jump 3", "unknown step"},
                   Case{"wait 99999999999", "bad number of frames"}, Case{"wait -1", "bad number of frames"},
                   Case{"wait 3x", "bad number of frames"}, Case{"wait nans", "bad number of seconds"},
                   Case{"press nan,1", "needs a point"}, Case{"scroll inf", "bad scroll amount"},
                   Case{"waitfor", "waitfor needs an object path"}, Case{"pause 3", "pause and resume take nothing"},
                   Case{"resume now", "pause and resume take nothing"}, Case{"waitscene Next -1", "waitscene needs a scene name"},
                   Case{"screenshot a.png 1/9", "a screenshot shrinks 1/2 to 1/8"}, Case{"screenshot a.png 1/x", "a screenshot shrinks"},
                   Case{"include", "include needs a file"}}) {
        log::clearCaptured();
        InputScript s;
        EXPECT_FALSE(s.parse(std::string("wait 1\n") + c.text, "t.txt")) << c.text;
        EXPECT_TRUE(log::capturedContains(std::string("input script t.txt line 2: ") + c.why)) << c.text;
    }
}

TEST(InputScript, PauseAndResumeSendTheAppToTheBackgroundAndBack) {
    TestLoop loop;
    auto* p = loop.create("P")->addComponent<PauseProbe>();
    int64_t start = loop.world().clock().nowMillis();
    InputScript s;
    ASSERT_TRUE(s.parse("wait 2\npause\nwait 3s\nresume\npause\nresume\n"));
    // The pause step takes frame 3 and the wait takes 4 to 183, so the resume comes ahead of frame
    // 184 and records 183. The last two steps follow one frame apart.
    play(loop, s, 200);
    EXPECT_TRUE(s.finished());
    // Frames 1-2 wait; the pause comes before frame 3 and 3 s (180 frames) later the return, each
    // step taking its frame.
    auto at = [&](int frame) { return std::to_string(start + int64_t(std::llround(frame * 1000.0 / 60.0))); };
    // Expected times are rounded once from the start, so rounding does not add up: frame 2 is 33
    // ms after it and frame 183 is 3050 ms.
    EXPECT_EQ(p->seen, (std::vector<std::string>{"pause@2 " + at(2), "resume@183 " + at(183), "pause@184 " + at(184),
                                                 "resume@185 " + at(185)}))
        << ::testing::PrintToString(p->seen);
}

TEST(InputScript, ScreenshotAndQuitSteps) {
    TestLoop loop;
    InputScript s;
    // A screenshot without a name gets a numbered one under shots. The four steps finish within
    // three frames, so not every step takes a frame to itself.
    ASSERT_TRUE(s.parse("screenshot\nwait 1\nscreenshot named.png\nquit\n"));
    play(loop, s, 3);
    EXPECT_TRUE(std::filesystem::exists(loop.storageDir() / "shots/script-1.png"));
    EXPECT_TRUE(std::filesystem::exists(loop.storageDir() / "named.png"));
    // The step only raises a request, which leaves the test's loop able to go on.
    EXPECT_TRUE(loop.world().quitRequested());
}

TEST(InputScript, AShrunkScreenshotIsSmaller) {
    TestLoop loop;
    InputScript s;
    ASSERT_TRUE(s.parse("screenshot big.png\nscreenshot small.png 1/2\nquit\n"));
    play(loop, s, 3);
    auto big = draw::Canvas::loadPng(loop.storageDir() / "big.png");
    auto small = draw::Canvas::loadPng(loop.storageDir() / "small.png");
    ASSERT_TRUE(big && small);
    // The two pictures are compared with each other because the test sets no screen size of its
    // own.
    EXPECT_EQ(small->width(), big->width() / 2);
    EXPECT_EQ(small->height(), big->height() / 2);
}

// An included script's steps play in place, from the folder of the script that names them; a
// step's log line names the file it comes from; a script that includes itself stops.
TEST(InputScript, IncludedScriptsPlayInPlaceAndNameTheirFileInTheLog) {
    // The process id keeps test processes that run at the same time out of each other's folder;
    // the removal clears what an earlier run with the same id may have left.
    const auto dir = std::filesystem::temp_directory_path() / ("input-include-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(files::writeAtomic(dir / "main.input", "tap 1,1\nwait 2\ninclude parts/one.input\nwait 2\ntap 3,3\n"));
    ASSERT_TRUE(files::writeAtomic(dir / "parts/one.input", "# a part\ninclude two.input\nwait 2\ntap Nowhere\n"));
    ASSERT_TRUE(files::writeAtomic(dir / "parts/two.input", "tap 2,2\n"));
    ASSERT_TRUE(files::writeAtomic(dir / "loop.input", "wait 1\ninclude loop.input\n"));
    TestLoop loop;
    auto* p = loop.create("P")->addComponent<Probe>();
    InputScript s;
    ASSERT_TRUE(s.load(dir / "main.input"));
    // Cleared after loading, so the message about Nowhere must come from playing the step.
    log::clearCaptured();
    play(loop, s, 10);
    std::vector<std::string> began;
    // Cuts "1:began@1,1" down to "@1,1": this test checks the order of the taps, not their frames.
    for (const auto& seen : p->seen)
        if (seen.find("began") != std::string::npos) began.push_back(seen.substr(seen.find('@')));
    EXPECT_EQ(began, (std::vector<std::string>{"@1,1", "@2,2", "@3,3"})) << ::testing::PrintToString(p->seen);
    EXPECT_TRUE(log::capturedContains("input script line 4 of " + (dir / "parts/one.input").string() + ": no active object 'Nowhere'"));

    InputScript looping;
    EXPECT_FALSE(looping.load(dir / "loop.input"));
    EXPECT_TRUE(log::capturedContains("included more than 8 deep"));
    // A device, a folder and a missing file are all refused. No x.input is written: its name only
    // gives the folder that the includes start from.
    for (const char* notAScript : {"include /dev/zero\n", "include parts\n", "include nowhere.input\n"}) {
        InputScript s2;
        EXPECT_FALSE(s2.parse(notAScript, (dir / "x.input").string())) << notAScript;
    }
    std::filesystem::remove_all(dir);
}

// Includes are bounded in total, not only in depth: a script with its includes expanded runs to at
// most a million lines (a comment counts as a step does) and includes at most a thousand files,
// each inclusion counted. Past either cap the script is refused as a whole at once (no steps are
// left to play), with one line naming it; up to the caps it loads.
TEST(InputScript, IncludesThatFanOutAreRefusedPastTheirCaps) {
    namespace fs = std::filesystem;
    const auto dir = fs::temp_directory_path() / ("input-caps-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto repeated = [](const std::string& line, size_t times) {
        std::string text;
        for (size_t i = 0; i < times; ++i) text += line + "\n";
        return text;
    };
    // Seven levels, each including the next one ten times: ten million steps from eight files.
    for (int level = 0; level < 7; ++level)
        ASSERT_TRUE(files::writeAtomic(dir / ("fan" + std::to_string(level) + ".input"),
                                       repeated("include fan" + std::to_string(level + 1) + ".input", 10)));
    // The chain ends seven includes down, within the depth limit of 8, so only the totals can
    // refuse it. With at most ten lines a file, 1001 files hold about ten thousand lines, and the
    // file cap is met long before the line cap.
    ASSERT_TRUE(files::writeAtomic(dir / "fan7.input", "wait 1\n"));
    ASSERT_TRUE(files::writeAtomic(dir / "one.input", "wait 1\n"));
    ASSERT_TRUE(files::writeAtomic(dir / "half.input", repeated("wait 1", 499999)));
    ASSERT_TRUE(files::writeAtomic(dir / "files-1000.input", repeated("include one.input", 1000)));
    ASSERT_TRUE(files::writeAtomic(dir / "files-1001.input", repeated("include one.input", 1001)));
    // Two include lines and twice 499999 steps: a million lines.
    ASSERT_TRUE(files::writeAtomic(dir / "lines-1000000.input", repeated("include half.input", 2)));
    ASSERT_TRUE(files::writeAtomic(dir / "lines-1000001.input", repeated("include half.input", 2) + "# and one more\n"));
    // Blank lines that fan out: a hundred million lines read without a step among them.
    ASSERT_TRUE(files::writeAtomic(dir / "blank.input", repeated("", 100000)));
    // A thousand inclusions are still allowed, so it is the line cap that must act, and it is
    // passed at about the tenth file.
    ASSERT_TRUE(files::writeAtomic(dir / "blanks.input", repeated("include blank.input", 1000)));
    struct Case {
        const char* file;
        size_t steps;       // 0: refused
        // Null for a script that loads, which must then log nothing at all.
        const char* why;
    };
    const Case cases[] = {
        {"fan0.input", 0, "it includes more than 1000 files"},
        {"files-1001.input", 0, "it includes more than 1000 files"},
        {"lines-1000001.input", 0, "with its includes it runs to more than 1000000 lines"},
        {"blanks.input", 0, "with its includes it runs to more than 1000000 lines"},
        {"files-1000.input", 1000, nullptr},
        {"lines-1000000.input", 999998, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path path = dir / c.file;
        log::clearCaptured();
        InputScript s;
        const auto began = std::chrono::steady_clock::now();
        EXPECT_EQ(s.load(path), c.steps > 0);
        // A generous bound that catches a script being expanded in full before it is refused; it
        // does not measure speed.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(), 30.0);
        // Include lines leave no step of their own: the million-line script has 2 times 499999, or
        // 999998 steps.
        EXPECT_EQ(s.steps().size(), c.steps);
        if (!c.why) {
            EXPECT_TRUE(log::captured().empty()) << ::testing::PrintToString(log::captured());
            continue;
        }
        // Exactly one line, so the refusal is not repeated by the files further up the chain.
        ASSERT_EQ(log::captured().size(), 1u) << ::testing::PrintToString(log::captured());
        EXPECT_NE(log::captured()[0].find("input script " + path.string() + " is refused: " + c.why), std::string::npos)
            << log::captured()[0];
    }
    fs::remove_all(dir);
}

TEST(InputScript, WaitsForAnObjectAndASceneTakeTheirLimitFromTheLastWord) {
    struct Case {
        const char* line;
        const char* subject;
        double limit;
    };
    // The last word is the limit only if it reads as a number, with or without the s; otherwise it
    // belongs to the name and the limit is 30 seconds. An explicit 0 is kept and not taken for a
    // missing limit.
    for (auto c : {Case{"waitfor UI Root/Touch Collider 12", "UI Root/Touch Collider", 12},
                   Case{"waitfor UI Root/Touch 2.5s", "UI Root/Touch", 2.5}, Case{"waitfor D_1/UI Root/Skip", "D_1/UI Root/Skip", 30},
                   Case{"waitscene LoginScene", "LoginScene", 30}, Case{"waitscene Login Scene 0", "Login Scene", 0}}) {
        InputScript s;
        ASSERT_TRUE(s.parse(c.line)) << c.line;
        EXPECT_EQ(s.steps().front().text, c.subject) << c.line;
        EXPECT_DOUBLE_EQ(s.steps().front().seconds, c.limit) << c.line;
    }
}

TEST(InputScript, WaitsHoldTheNextStepUntilTheObjectIsActiveAndTheSceneLoaded) {
    TestLoop loop;
    loop.writeContent("scenes/Next.json", R"({"objects":[{"name":"Next"}]})");
    GameObject* keep = loop.create("P");
    // Loading Next replaces the scene, so the probe's object must be kept or it could not record
    // the second tap.
    loop.world().dontDestroyOnLoad(keep);
    auto* p = keep->addComponent<Probe>();
    GameObject* panel = loop.create("Panel", loop.create("UI Root")->transform());
    panel->setActive(false);
    InputScript s;
    ASSERT_TRUE(s.parse("waitfor UI Root/Panel 5\ntap 1,1\nwaitscene Next 5\ntap 2,2\n"));
    for (int frame = 1; frame <= 30; ++frame) {
        // Both changes are made ahead of beforeFrame, so the wait sees them at once and the tap
        // falls on the same frame, 10 and then 20. Both come well within the 5-second limits.
        if (frame == 10) panel->setActive(true);
        if (frame == 20) {
            ASSERT_TRUE(loop.world().loadSceneNow("Next"));
        }
        s.beforeFrame(loop.world());
        loop.step();
    }
    EXPECT_EQ(p->seen, (std::vector<std::string>{"10:began@1,1", "11:ended@1,1", "20:began@2,2", "21:ended@2,2"}))
        << ::testing::PrintToString(p->seen);
    EXPECT_TRUE(s.finished());
    EXPECT_FALSE(s.failed());
    EXPECT_FALSE(loop.world().quitRequested());
}

TEST(InputScript, AWaitThatRunsOutIsLoggedAndEndsTheRunAsAFailure) {
    struct Case {
        const char* script;
        // The limit in frames plus any wait before it: 0.5 s is 30, 1 frame and 1 s are 61, and
        // the default 30 s is 1800.
        int lastWaitingFrame;  // of 1/60 s
        const char* logged;
    };
    for (auto c : {Case{"waitfor Nowhere 0.5\ntap 1,1\n", 30, "line 1: object 'Nowhere' not reached within 0.5 s"},
                   Case{"wait 1\nwaitscene Elsewhere 1\ntap 1,1\n", 61, "line 2: scene 'Elsewhere' not reached within 1 s"},
                   Case{"waitfor UI Root/No Panel\ntap 1,1\n", 1800, "object 'UI Root/No Panel' not reached within 30 s"}}) {
        TestLoop loop;
        auto* p = loop.create("P")->addComponent<Probe>();
        InputScript s;
        log::clearCaptured();
        ASSERT_TRUE(s.parse(c.script));
        // Stops on the last frame still within the limit, so the single frame played next pins the
        // failure to exactly one frame later.
        play(loop, s, c.lastWaitingFrame);
        EXPECT_FALSE(s.failed()) << c.script;
        play(loop, s, 1);
        EXPECT_TRUE(s.failed()) << c.script;
        EXPECT_TRUE(loop.world().quitRequested()) << c.script;
        EXPECT_TRUE(log::capturedContains(c.logged)) << c.script;
        play(loop, s, 3);
        EXPECT_TRUE(p->seen.empty()) << c.script;  // the steps after it never run
        // The three extra frames must not report the same failure again.
        EXPECT_EQ(log::capturedCount("not reached within"), 1u) << c.script;
    }
}
