/*
 * Checks the platform services by calling them and reading back recorded state, video handles and
 * captured log lines. The installed Platform is shared by the whole process, so the tests that go
 * through Platform::current() first install a new one, or settings and recorded links would carry
 * over between them. Videos advance only as the test loop steps, which lets the tests name the
 * exact frame on which one ends. The language test works on a Platform of its own and leaves the
 * installed one alone.
 */
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Describe.h"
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
#include "engine/platform/Platform.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;
using engine::platform::Platform;

TEST(Platform, LinksAreRecordedAndOnlyWebLinksWouldOpen) {
    Platform::install(std::make_unique<Platform>());
    auto& p = Platform::current();
    log::clearCaptured();
    p.openURL("https://example.invalid/forum");
    p.openURL("file:///etc/passwd");
    p.openURL("https://x.invalid/a b");
    EXPECT_EQ(p.openedUrls().size(), 3u);
    EXPECT_TRUE(log::capturedContains("open link https://example.invalid/forum (not launched"));
    // The two refused are the file address and the one with a space in it; both still count among
    // the three recorded above.
    EXPECT_EQ(log::capturedCount("open link refused"), 2u);
}

TEST(Platform, VideoLastsItsContentLengthOrUntilATapSkipsIt) {
    TestLoop loop;
    Platform::install(std::make_unique<Platform>());
    loop.writeContent("Resources/Video/intro.json", R"({"length": 0.5})");
    auto& p = Platform::current();
    auto v = p.playVideo(loop.world(), "intro", false);
    // This tap must change nothing: a length of 0.5 takes 30 steps, so the video still plays after
    // 29 and ends on the next.
    loop.world().input().tap({1, 1});
    loop.step(29);
    EXPECT_FALSE(v->isDone());  // not skippable
    loop.step(1);
    EXPECT_TRUE(v->isDone());
    EXPECT_FALSE(v->skipped());

    auto s = p.playVideo(loop.world(), "intro", true);
    loop.step(3);
    EXPECT_FALSE(s->isDone());
    // A tap takes effect in the step that follows it. Only four of the video's 30 frames have run
    // by then, so the end can only come from the skip.
    loop.world().input().tap({1, 1});
    loop.step();
    EXPECT_TRUE(s->isDone());
    EXPECT_TRUE(s->skipped());

    log::clearCaptured();
    // Even without a description the caller gets a handle, and one step later it is done, so code
    // waiting on it does not hang.
    auto missing = p.playVideo(loop.world(), "none", true);
    loop.step();
    EXPECT_TRUE(missing->isDone());
    EXPECT_TRUE(log::capturedContains("video 'none' has no description"));
}

TEST(Platform, BusyClipboardAndQuit) {
    TestLoop loop;
    Platform::install(std::make_unique<Platform>());
    auto& p = Platform::current();
    EXPECT_EQ(p.busyStyle(), engine::platform::BusyStyle::Large);
    // Set before the indicator is switched on, because the log line checked below names the style
    // in use at that moment.
    p.setBusyStyle(engine::platform::BusyStyle::Small);
    log::clearCaptured();
    p.setBusy(true);
    EXPECT_TRUE(p.busy());
    EXPECT_EQ(p.busyStyle(), engine::platform::BusyStyle::Small);
    EXPECT_TRUE(log::capturedContains("busy indicator on (small)"));
    p.setClipboard("COUPON-1");
    EXPECT_EQ(p.clipboard(), "COUPON-1");
    // Quitting only raises a request on the world; the process and this test run on.
    p.quit(loop.world());
    EXPECT_TRUE(loop.world().quitRequested());
}

// The device language: the flag's code when one is set, else the environment's LANG.
TEST(Platform, SystemLanguageFromTheFlagElseFromTheLocale) {
    // Only a two-letter language part counts, in either case: "JA_JP" gives 22, while "kor_KR" and
    // "k" fall to 10 like other languages. Both Chinese regions share 6.
    const std::pair<const char*, int> locales[] = {
        {"ko_KR.UTF-8", 23}, {"ko", 23},      {"ja_JP.eucJP", 22}, {"JA_JP", 22}, {"zh_CN.UTF-8", 6},
        {"zh_TW", 6},        {"en_GB", 10},   {"fr_FR.UTF-8", 10}, {"C", 10},     {"POSIX", 10},
        {"", 10},            {"kor_KR", 10},  {"k", 10},
    };
    for (const auto& [locale, code] : locales) EXPECT_EQ(Platform::languageFromLocale(locale), code) << locale;

    Platform p;
    // LANG is read, not set, so the expected code follows the machine the test runs on; an unset
    // LANG counts as an empty locale.
    const char* lang = std::getenv("LANG");
    EXPECT_EQ(p.systemLanguage(), Platform::languageFromLocale(lang ? lang : ""));
    p.setSystemLanguage(22);
    EXPECT_EQ(p.systemLanguage(), 22);
    p.setSystemLanguage(2);  // a code the game does not tell apart is kept as it is
    EXPECT_EQ(p.systemLanguage(), 2);
    // An empty optional removes the flag's code, and the answer comes from LANG again.
    p.setSystemLanguage(std::nullopt);
    EXPECT_EQ(p.systemLanguage(), Platform::languageFromLocale(lang ? lang : ""));
}

namespace {
struct RecordingPlatform : Platform {
    std::vector<std::string> opened;
    void openURL(const std::string& url) override { opened.push_back(url); }
};
}  // namespace

TEST(Platform, TestsCanReplaceIt) {
    auto mine = std::make_unique<RecordingPlatform>();
    // Taken before the move, since install() takes over the ownership; it is read only while this
    // platform is still the installed one.
    auto* raw = mine.get();
    Platform::install(std::move(mine));
    Platform::current().openURL("https://store.invalid");
    EXPECT_EQ(raw->opened, (std::vector<std::string>{"https://store.invalid"}));
    // Puts a plain Platform back, so that later code does not meet the recording one.
    Platform::install(std::make_unique<Platform>());
}

namespace {
struct PauseWitness : Behaviour {
    std::vector<bool> seen;
    void onApplicationPause(bool paused) override { seen.push_back(paused); }
};
}  // namespace

// A video pauses the app when it starts and resumes it when it ends, is skipped, or has no
// description (ends at once).
TEST(Platform, VideoPausesTheAppUntilItEnds) {
    TestLoop loop;
    Platform::install(std::make_unique<Platform>());
    loop.writeContent("Resources/Video/intro.json", R"({"length": 0.5})");
    auto* witness = loop.create("Witness")->addComponent<PauseWitness>();
    loop.step();  // the witness joins the frame
    auto& p = Platform::current();
    struct Case {
        const char* video;
        bool skippable, tap;
        int framesToEnd;
    };
    // framesToEnd counts the step that ends the video: 30 for the full length, 3 when the tap
    // comes after two steps, 1 when there is no description.
    for (const Case& c : {Case{"intro", false, false, 30}, Case{"intro", true, true, 3}, Case{"none", false, false, 1}}) {
        SCOPED_TRACE(c.video);
        witness->seen.clear();
        auto v = p.playVideo(loop.world(), c.video, c.skippable);
        // The pause arrives inside playVideo itself, before any step.
        EXPECT_EQ(witness->seen, std::vector<bool>{true});
        loop.step(c.framesToEnd - 1);
        if (c.tap) loop.world().input().tap({1, 1});
        // With framesToEnd at 1 no frame passes between start and end, so there is no playing time
        // to check.
        if (c.framesToEnd > 1) {
            EXPECT_EQ(witness->seen, std::vector<bool>{true}) << "paused while it plays";
        }
        loop.step();
        EXPECT_TRUE(v->isDone());
        EXPECT_EQ(witness->seen, (std::vector<bool>{true, false}));
    }
}

TEST(Platform, RunInBackgroundIsAFlagAndLogsItsChanges) {
    Platform::install(std::make_unique<Platform>());
    auto& p = Platform::current();
    EXPECT_TRUE(p.runInBackground());
    log::clearCaptured();
    p.setRunInBackground(false);
    EXPECT_FALSE(p.runInBackground());
    // Repeating the current value is no change and logs nothing, which is why "off" is counted
    // once below.
    p.setRunInBackground(false);
    p.setRunInBackground(true);
    EXPECT_TRUE(p.runInBackground());
    EXPECT_EQ(log::capturedCount("run in background off"), 1u);
    EXPECT_EQ(log::capturedCount("run in background on"), 1u);
}
