#include "BinaryRun.h"
#include "Options.h"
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

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
struct Result {
    int status;
    std::string output;
};

Result runGame(const std::string& args) {
    std::string cmd = std::string(MORVANE_BIN) + " " + args + " 2>&1";
    Result r{-1, ""};
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

fs::path tempStorage(const char* name) {
    fs::path p = fs::temp_directory_path() / ("morvane-app-" + std::string(name) + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}
}  // namespace

TEST(Options, ParsesEveryFlag) {
    auto r = app::parseOptions({"--content", "c", "--storage", "s", "--frames", "12", "--until-scene", "GameScene",
                                "--seed", "7", "--date", "2026-05-01T10:00:00", "--time-scale", "2", "--log", "l.log",
                                "--language", "22", "--cutscene", "D_88029999"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->content, "c");
    EXPECT_EQ(r.options->storage, "s");
    EXPECT_EQ(r.options->frames, 12);
    EXPECT_EQ(r.options->untilScene, "GameScene");
    EXPECT_EQ(r.options->seed, 7u);
    EXPECT_EQ(r.options->date, "2026-05-01T10:00:00");
    EXPECT_DOUBLE_EQ(r.options->timeScale, 2.0);
    EXPECT_EQ(r.options->log, "l.log");
    EXPECT_EQ(r.options->language, 22);
    EXPECT_EQ(r.options->cutscene, "D_88029999");
    EXPECT_FALSE(app::parseOptions({}).options->language);
}

TEST(Options, BadArgumentsGiveOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
    };
    for (const auto& c : std::vector<Case>{{{"--frames", "x"}},
                                           {{"--frames", "-3"}},
                                           {{"--date", "tomorrow"}},
                                           {{"--nope"}},
                                           {{"--time-scale", "-1"}},
                                           {{"--language", "ja"}},
                                           {{"--language", "-1"}}}) {
        auto r = app::parseOptions(c.args);
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        EXPECT_EQ(r.message.find('\n'), std::string::npos) << r.message;
        EXPECT_EQ(r.message.rfind("morvane: ", 0), 0u) << r.message;
    }
    auto h = app::parseOptions({"--help"});
    EXPECT_FALSE(h.options);
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_NE(h.message.find("--until-scene"), std::string::npos);
    // An unknown stage number can only be told once the start-up has read the table store.
    EXPECT_NE(h.message.find("ends the run with status 1 after the start-up"), std::string::npos) << h.message;
}

TEST(Binary, RunsTheDemoContentAndEndsCleanly) {
    fs::path storage = tempStorage("run");
    auto r = runGame("--storage " + storage.string() + " --frames 30");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene 'GameScene' loaded"), std::string::npos) << r.output;
    auto log = engine::files::read(storage / "morvane.log");
    ASSERT_TRUE(log);
    EXPECT_NE(log->find("morvane stopping after 30 frames"), std::string::npos);
    fs::remove_all(storage);
}

// The loading panel's status texts follow the device language: the flag, else LANG.
// Timed screenshots go to the storage folder's "shots" however the folder is named.
TEST(Binary, TimedScreenshotsGoToTheStorageFoldersShotsWhenTheFolderIsRelative) {
    const fs::path relative = "morvane-relative-shots-" + std::to_string(::getpid());
    const fs::path storage = fs::current_path() / relative;
    fs::remove_all(storage);
    auto r = runGame("--storage " + relative.string() + " --frames 6 --screenshot-at 5");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(storage / "shots/frame-000005.png")) << r.output;
    size_t pictures = 0;
    for (const auto& e : fs::recursive_directory_iterator(storage)) pictures += e.path().extension() == ".png";
    EXPECT_EQ(pictures, 1u);
    fs::remove_all(storage);
}

TEST(Binary, LoadingPanelTextsFollowTheDeviceLanguage) {
    struct Case {
        const char* env;
        const char* flag;
        const char* version;
        const char* login;
    };
    const Case cases[] = {
        {"LANG=ko_KR.UTF-8", "", "버전 체크중입니다", "로그인 중"},
        {"LANG=ko_KR.UTF-8", "--language 22", "バージョンを確認しています", "ログイン中"},
        {"LANG=C", "", "Checking the version", "Logging in"},
    };
    fs::path storage = tempStorage("language");
    for (const auto& c : cases) {
        fs::remove_all(storage);
        const std::string output = tests::runMorvaneWith(c.env, storage, std::string("--frames 330 ") + c.flag);
        EXPECT_TRUE(output.ends_with("\nstatus 0")) << output;
        auto log = engine::files::read(storage / "morvane.log");
        ASSERT_TRUE(log) << c.env << " " << c.flag;
        EXPECT_NE(log->find(std::string("loading panel: ") + c.version + "\n"), std::string::npos) << *log;
        EXPECT_NE(log->find(std::string("loading panel: ") + c.login + "\n"), std::string::npos) << *log;
    }
    fs::remove_all(storage);
}

// The window, font, picture, sound and network libraries are opened when first needed: a
// headless run to the login scene loads none of them, and one that takes a screenshot loads
// only the drawing ones (the dynamic loader's own report names every file it loads).
TEST(Binary, HeadlessRunsLoadTheDrawingLibrariesOnlyToDraw) {
    struct Case {
        const char* what;
        const char* args;
        bool draws;
    };
    const Case cases[] = {
        {"to the login scene", "--until-scene LoginScene --frames 2000", false},
        // The logo is a flat sprite our canvas fills without any library; the login panel's texts
        // need the font library and its pictures the image library.
        {"with a screenshot of the login panel", "--frames 320 --screenshot-at 319", true},
    };
    fs::path storage = tempStorage("libraries");
    for (const auto& c : cases) {
        fs::remove_all(storage);
        const std::string output = tests::runMorvaneWith("LD_DEBUG=files", storage, c.args);
        EXPECT_TRUE(output.ends_with("\nstatus 0")) << c.what;
        auto loaded = [&](const std::string& lib) { return output.find("file=" + lib) != std::string::npos; };
        EXPECT_EQ(loaded("libSDL2-2.0.so"), c.draws) << c.what;
        EXPECT_EQ(loaded("libSDL2_ttf-2.0.so"), c.draws) << c.what;
        EXPECT_EQ(loaded("libSDL2_image-2.0.so"), c.draws) << c.what;
        EXPECT_FALSE(loaded("libSDL2_mixer")) << c.what;
        EXPECT_FALSE(loaded("libcurl")) << c.what;
        EXPECT_FALSE(loaded("libmosquitto")) << c.what;
    }
    fs::remove_all(storage);
}

TEST(Binary, UntilSceneStopsWhenItLoadsAndStatusReflectsIt) {
    fs::path storage = tempStorage("until");
    auto r = runGame("--storage " + storage.string() + " --until-scene GameScene --frames 100");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("scene 'GameScene' reached after"), std::string::npos);
    // A scene that is there but not reached in time fails the run (one that is not there at all is
    // a bad argument, below).
    auto miss = runGame("--storage " + storage.string() + " --until-scene LoginScene --frames 10");
    EXPECT_EQ(miss.status, 1);
    auto bad = runGame("--frames");
    EXPECT_EQ(bad.status, 2);
    fs::remove_all(storage);
}

TEST(Binary, BundledContentHasNoContentErrors) {
    auto r = runGame("--check-content");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("content check: 0 errors"), std::string::npos);
}

TEST(Binary, InputThatIsNoReadableFileIsABadArgument) {
    fs::path storage = tempStorage("input");
    fs::create_directories(storage);
    fs::path locked = storage / "locked.txt";
    ASSERT_TRUE(engine::files::writeAtomic(locked, "wait 1\n"));
    fs::permissions(locked, fs::perms::none);
    std::vector<fs::path> bad = {storage, storage / "missing.txt"};
    if (::geteuid() != 0) bad.push_back(locked);  // root reads any file
    for (auto& input : bad) {
        auto r = runGame("--storage " + storage.string() + " --frames 5 --input " + input.string());
        EXPECT_EQ(r.status, 2) << input << ": " << r.output;
        EXPECT_EQ(r.output, "morvane: --input: '" + input.string() + "' is not a readable file (see --help)\n")
            << input;
    }
    // A readable script still runs.
    fs::path script = storage / "script.txt";
    ASSERT_TRUE(engine::files::writeAtomic(script, "wait 2\nquit\n"));
    auto ok = runGame("--storage " + storage.string() + " --frames 30 --input " + script.string());
    EXPECT_EQ(ok.status, 0) << ok.output;
    fs::permissions(locked, fs::perms::owner_all);
    fs::remove_all(storage);
}

// What the command line names must be there: the scenes of --cutscene and --until-scene, a stage
// number for --battle and --launch, the input script and every file it includes, within the
// includes' caps. Anything else ends the run with status 2 and one line naming it, before anything
// is written: the storage folder is not even made.
TEST(Binary, NamedThingsThatAreNotThereEndTheRunBeforeAnythingIsWritten) {
    const fs::path storage = tempStorage("named");
    const fs::path scripts = tempStorage("named-scripts");
    ASSERT_TRUE(engine::files::writeAtomic(scripts / "lost-part.input", "wait 1\ninclude parts/nowhere.input\n"));
    // Each level includes the next one ten times, eight levels: a hundred million steps.
    for (int level = 0; level < 7; ++level) {
        std::string text;
        for (int i = 0; i < 10; ++i) text += "include fan" + std::to_string(level + 1) + ".input\n";
        ASSERT_TRUE(engine::files::writeAtomic(scripts / ("fan" + std::to_string(level) + ".input"), text));
    }
    ASSERT_TRUE(engine::files::writeAtomic(scripts / "fan7.input", "wait 1\nwait 1\nwait 1\nwait 1\nwait 1\n"
                                                                    "wait 1\nwait 1\nwait 1\nwait 1\nwait 1\n"));
    struct Case {
        std::string args;
        std::string line;  // what the one line says
    };
    const std::string content = MORVANE_SOURCE_DIR "/content";
    const Case cases[] = {
        {"--cutscene NOPE", "morvane: --cutscene: there is no scene 'NOPE' (no file " + content + "/scenes/NOPE.json)"},
        {"--until-scene NOPE", "morvane: --until-scene: there is no scene 'NOPE'"},
        {"--cutscene D_88029999 --until-scene Logn", "morvane: --until-scene: there is no scene 'Logn'"},
        {"--battle NOPE", "morvane: --battle: 'NOPE' is not a stage number"},
        {"--launch 11x", "morvane: --launch: '11x' is not a stage number"},
        {"--launch -111001", "morvane: --launch: '-111001' is not a stage number"},
        {"--input " + (scripts / "none.input").string(), "'" + (scripts / "none.input").string() + "' is not a readable file"},
        {"--input " + (scripts / "lost-part.input").string(),
         "input script " + (scripts / "parts/nowhere.input").string() + " cannot be read"},
        {"--input " + (scripts / "fan0.input").string(),
         "input script " + (scripts / "fan0.input").string() + " is refused: it includes more than 1000 files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = runGame("--storage " + storage.string() + " --frames 600 " + c.args);
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(c.line), std::string::npos) << r.output;
        EXPECT_FALSE(fs::exists(storage)) << r.output;
    }
    fs::remove_all(scripts);
}

namespace {

void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    FILE* f = std::fopen(p.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(text.c_str(), f);
    std::fclose(f);
}

}  // namespace

// One bad file of each kind: every facility's check finds its own, and the run fails.
TEST(Binary, ContentCheckFindsABadFileOfEachKindAndFails) {
    struct Bad {
        const char* file;
        const char* text;
        const char* check;
    };
    const Bad kinds[] = {
        {"scenes/S.json", R"({"objects": [{"name": "A", "positon": [0, 0, 0]}]})", "scenes"},
        {"Resources/T/P.prefab", R"({"name": 5})", "templates"},
        {"Resources/AI/G.fsm", R"({"states": [{"name": 3}]})", "graphs"},
        {"Resources/Xml/broken.xml", "<root><row>", "sheets"},
        {"Resources/Anim/clips.json", R"({"clips": [{"name": "a", "length": "x"}]})", "clip lists and controllers"},
        {"Resources/UI/A.atlas", R"({"sprites": [{"name": "s", "x": "left"}]})", "atlases"},
        {"Resources/M/B.mat", R"({"renderQueue": 3e9})", "materials"},
        {"input/demo.input", "wait forever\n", "input scripts"},
        {"audio.json", R"({"clips": {"Sound/a": "long"}})", "audio list"},
    };
    fs::path root = tempStorage("bad-content");
    writeFile(root / "scenes/build.json", R"(["S"])");
    // First the clean root, then one bad file more at a time: each makes its own check fail.
    auto clean = runGame("--check-content --content " + root.string());
    EXPECT_EQ(clean.status, 0) << clean.output;
    for (const auto& b : kinds) {
        SCOPED_TRACE(b.file);
        writeFile(root / b.file, b.text);
        auto r = runGame("--check-content --content " + root.string());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.output.find(std::string("content check ") + b.check + ": 1 errors"), std::string::npos) << r.output;
        fs::remove(root / b.file);
    }
    fs::remove_all(root);
}
