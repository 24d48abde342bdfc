// The cut-scenes through the binary on a fresh storage: `--cutscene NAME` opens one where start-up
// would load its first scene. A tap script plays the developer cut-scene's five rows (screenshots
// of rows 0, 1 and 3 and of the end fade) and its end loads the login scene; a second script
// presses Skip in row 1, and the scene leaves at once. A third plays the ten rows of the first 3D
// scene, "D_88020004" (screenshots of rows 0, 6 and 9), whose own end hands over to the login
// scene. The 2D scenes "D_88020026", "D_88020034", "D_88020036", "D_88020037" and "D_88020042", the
// narration "D_88020028" and the 3D scenes "D_88020017" and "D_88020045" play their tap scripts of
// `content/replays/dev/`, each handing over to the login scene.
#include "BinaryRun.h"
#include "engine/Files.h"
#include "engine/draw/Canvas.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlay = R"(# the developer cut-scene, row by row
waitscene D_88029999
# row 0: the filter clears over 4.5 s; the short line has typed long before
wait 300
screenshot cutscene-row0.png
wait 20
tap D_88029999/UI Root/TouchCollider
# row 1: hero 0 walks over, and the bubble opens on his arrival
wait 220
screenshot cutscene-row1.png
wait 10
tap D_88029999/UI Root/TouchCollider
# row 2 has no bubble; row 3 overflows and its first line scrolls away
wait 320
screenshot cutscene-row3.png
wait 10
tap D_88029999/UI Root/TouchCollider
# row 4, the last: the filter closes while it types
wait 70
screenshot cutscene-end.png
wait 70
tap D_88029999/UI Root/TouchCollider
waitscene LoginScene 3
wait 10
quit
)";

constexpr const char* kSkip = R"(# Skip while hero 0 walks in row 1
waitscene D_88029999
wait 300
tap D_88029999/UI Root/TouchCollider
wait 40
tap D_88029999/UI Root/Skip
waitscene LoginScene 0.2
quit
)";

constexpr const char* kPlay3D = R"(# the first 3D scene, row by row, a tap each once its bubble has typed; rows with a camera
# clip open their bubble after it
waitscene D_88020004
# row 0: the camera's first clip (2 s) while the filter clears
wait 330
screenshot cutscene3d-row0.png
tap D_88020004/UI Root/TouchCollider
wait 240
tap D_88020004/UI Root/TouchCollider
# row 2: a clip of 1.5 s
wait 240
tap D_88020004/UI Root/TouchCollider
wait 240
tap D_88020004/UI Root/TouchCollider
# row 4: the second hero takes battle stance
wait 240
tap D_88020004/UI Root/TouchCollider
wait 240
tap D_88020004/UI Root/TouchCollider
# row 6: hero 0 strikes its second pose, a clip of 1.2 s
wait 240
screenshot cutscene3d-row6.png
tap D_88020004/UI Root/TouchCollider
wait 240
tap D_88020004/UI Root/TouchCollider
wait 240
tap D_88020004/UI Root/TouchCollider
# row 9, the last: the monsters advance while the filter closes; the bubble waits for them
wait 80
screenshot cutscene3d-row9.png
wait 160
tap D_88020004/UI Root/TouchCollider
waitscene LoginScene 4
wait 10
quit
)";

struct CutsceneDemo : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-cutscene-" + std::to_string(::getpid()));
    CutsceneDemo() { fs::remove_all(storage); }
    ~CutsceneDemo() override { fs::remove_all(storage); }

    // A tap script of `content/replays/dev/`, named like its scene.
    std::string playDev(const std::string& scene) {
        const std::string script =
            engine::files::read(std::string(MORVANE_SOURCE_DIR "/content/replays/dev/") + scene + ".input").value_or("");
        EXPECT_FALSE(script.empty()) << scene;
        return play(script.c_str(), scene);
    }
    std::string play(const char* script, const std::string& scene = "D_88029999") {
        fs::create_directories(storage);
        EXPECT_TRUE(engine::files::writeAtomic(storage / "cutscene.input", script));
        std::string out = tests::runMorvane(storage, "--cutscene " + scene + " --input " +
                                                         (storage / "cutscene.input").string() + " --frames 5000");
        return out + engine::files::read(storage / "morvane.log").value_or("");
    }
    // Where `line` first shows in the log, after `from`; npos when it does not.
    static size_t after(const std::string& log, const std::string& line, size_t from) {
        return from == std::string::npos ? from : log.find(line, from);
    }
    // The scene's load, then each of its rows in order and no more, then the login scene's load
    // and no content error on the way.
    static void expectRowsThenLogin(const std::string& log, const std::string& scene, int rows) {
        size_t at = after(log, "BlackScreenLoad 168 " + scene, 0);
        EXPECT_NE(at, std::string::npos) << log;
        for (int row = 0; row < rows; ++row) {
            at = after(log, "cutscene " + scene + " row " + std::to_string(row), at);
            EXPECT_NE(at, std::string::npos) << "row " << row << "\n" << log;
        }
        EXPECT_EQ(log.find("cutscene " + scene + " row " + std::to_string(rows)), std::string::npos);
        EXPECT_NE(after(log, "scene 'LoginScene' loaded", at), std::string::npos) << log;
        EXPECT_EQ(log.find("content error"), std::string::npos) << log;
    }
    // Pixels whose green channel is light: the bubble and its text.
    static int lightPixels(const engine::draw::Canvas& png) {
        int n = 0;
        for (uint32_t p : png.pixels())
            if (((p >> 8) & 0xff) > 150) ++n;
        return n;
    }
    std::optional<engine::draw::Canvas> shot(const char* name) {
        // A copy beside the build for a look at it.
        const fs::path kept = fs::path(MORVANE_BINARY_DIR) / "shots";
        fs::create_directories(kept);
        std::error_code ec;
        fs::copy_file(storage / name, kept / name, fs::copy_options::overwrite_existing, ec);
        return engine::draw::Canvas::loadPng(storage / name);
    }
};

}  // namespace

TEST_F(CutsceneDemo, PlaysItsRowsAndHandsOverToTheLoginScene) {
    const std::string log = play(kPlay);
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    expectRowsThenLogin(log, "D_88029999", 5);

    auto row0 = shot("cutscene-row0.png");
    auto row1 = shot("cutscene-row1.png");
    auto row3 = shot("cutscene-row3.png");
    auto end = shot("cutscene-end.png");
    ASSERT_TRUE(row0 && row1 && row3 && end);
    // Each row's bubble shows; the end fade darkens everything, the last bubble too.
    for (auto* png : {&*row0, &*row1, &*row3}) EXPECT_GT(lightPixels(*png), 20000);
    EXPECT_LT(lightPixels(*end), lightPixels(*row1) / 4);
}

TEST_F(CutsceneDemo, SkipInRowOneLeavesAtOnce) {
    const std::string log = play(kSkip);
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    const size_t row1 = log.find("cutscene D_88029999 row 1");
    ASSERT_NE(row1, std::string::npos) << log;
    EXPECT_EQ(log.find("cutscene D_88029999 row 2"), std::string::npos) << log;
    EXPECT_NE(after(log, "scene 'LoginScene' loaded", row1), std::string::npos) << log;
}

TEST_F(CutsceneDemo, TheFirst3DScenePlaysItsTenRowsAndHandsOver) {
    const std::string log = play(kPlay3D, "D_88020004");
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    // The scene's own end hands over to the scene start-up would have loaded.
    expectRowsThenLogin(log, "D_88020004", 10);

    auto row0 = shot("cutscene3d-row0.png");
    auto row6 = shot("cutscene3d-row6.png");
    auto row9 = shot("cutscene3d-row9.png");
    ASSERT_TRUE(row0 && row6 && row9);
    for (auto* png : {&*row0, &*row6}) EXPECT_GT(lightPixels(*png), 20000);
    // The last row plays while the filter closes.
    EXPECT_LT(lightPixels(*row9), lightPixels(*row6));
}

// The standing scene: two fixed heroes in battle stance, the camera zoomed out at the start and
// growing back; three rows, then the end fade and the hand-over.
TEST_F(CutsceneDemo, TheStandingScenePlaysItsRowsAndHandsOver) {
    const std::string log = playDev("D_88020034");
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    expectRowsThenLogin(log, "D_88020034", 3);
    auto start = shot("cutscene2d-start.png");
    auto row0 = shot("cutscene2d-row0.png");
    ASSERT_TRUE(start && row0);
    EXPECT_LT(lightPixels(*start), 1000) << "the filter still dark, no bubble yet";
    EXPECT_GT(lightPixels(*row0), 20000);
}

// The dragon scene: its last row ends at once in white, and the scene hands over.
TEST_F(CutsceneDemo, TheDragonSceneEndsInWhite) {
    const std::string log = playDev("D_88020037");
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    expectRowsThenLogin(log, "D_88020037", 5);
    auto row1 = shot("cutscene2d-dragon-row1.png");
    auto end = shot("cutscene2d-white-end.png");
    ASSERT_TRUE(row1 && end);
    EXPECT_GT(lightPixels(*row1), 20000) << "the dragon's bubble";
    // Half way to white: every pixel lighter than the dark map.
    int light = 0;
    for (uint32_t p : end->pixels())
        if (((p >> 16) & 0xff) > 90 && ((p >> 8) & 0xff) > 120) ++light;
    EXPECT_GT(light, static_cast<int>(end->pixels().size()) * 9 / 10);
}

// The narration: three texts over the opaque filter, a tap cutting the second; the opener's
// hand-over once.
TEST_F(CutsceneDemo, TheNarrationPlaysItsTextsAndHandsOverOnce) {
    const std::string log = playDev("D_88020028");
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    expectRowsThenLogin(log, "D_88020028", 3);
    EXPECT_NE(log.find("play 'Audio/BackSound/direction'"), std::string::npos) << "the narration's music";
    const std::string own = engine::files::read(storage / "morvane.log").value_or("");
    size_t loads = 0;
    for (size_t at = own.find("scene 'LoginScene' loaded"); at != std::string::npos; at = own.find("scene 'LoginScene' loaded", at + 1))
        ++loads;
    EXPECT_EQ(loads, 1u);
    auto half = shot("narration-half.png");
    ASSERT_TRUE(half);
    int text = 0;
    for (uint32_t p : half->pixels())
        if (((p >> 8) & 0xff) > 60) ++text;
    EXPECT_GT(text, 500) << "the half-faded text";
}

// The monster that rises at the end of "D_88020017": its last row shows no bubble; the model is
// made, stands, sinks and the scene hands over.
TEST_F(CutsceneDemo, TheRisingMonsterSceneEndsWithoutALastBubble) {
    const std::string log = playDev("D_88020017");
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    expectRowsThenLogin(log, "D_88020017", 3);
    auto rising = shot("cutscene3d-rising.png");
    ASSERT_TRUE(rising);
    EXPECT_LT(lightPixels(*rising), 20000) << "no bubble on the last row";
}

// The battle cut-scene: row 11's battle set shows without a bubble while the camera plays, row
// 12's bubble over the changed monster; fifteen rows, then the hand-over.
TEST_F(CutsceneDemo, TheBattleCutscenePlaysItsFifteenRows) {
    const std::string log = playDev("D_88020045");
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    expectRowsThenLogin(log, "D_88020045", 15);
    auto set = shot("cutscene3d-battle-set.png");
    auto changed = shot("cutscene3d-changed.png");
    ASSERT_TRUE(set && changed);
    EXPECT_LT(lightPixels(*set), 20000) << "the bubble waits for the camera's clip";
    EXPECT_GT(lightPixels(*changed), 20000) << "row 12's bubble";
}

// The memory scene: 21 rows, the first nine in the memory pictures with bubbles of their own
// (row 3's on the right, light), no music before row 10 although row 0 names it, the white flash
// of row 19 over the whole screen, then the hand-over.
TEST_F(CutsceneDemo, TheMemoryScenePlaysItsPicturesThenTheParty) {
    const std::string log = playDev("D_88020042");
    ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
    expectRowsThenLogin(log, "D_88020042", 21);
    const size_t music = log.find("play 'Audio/BackSound/direction'");
    ASSERT_NE(music, std::string::npos) << log;
    EXPECT_LT(log.find("cutscene D_88020042 row 10"), music) << "rows 0 to 9 start no music";
    auto row3 = shot("memory-row3.png");
    auto party = shot("memory-party.png");
    auto flash = shot("memory-flash.png");
    ASSERT_TRUE(row3 && party && flash);
    EXPECT_GT(lightPixels(*row3), 20000) << "the memory bubble";
    EXPECT_GT(lightPixels(*party), 20000) << "row 9's bubble over the party";
    EXPECT_GT(lightPixels(*flash), static_cast<int>(flash->pixels().size()) * 9 / 10) << "the flash covers the screen";
}

// The summoning and the descending dragon: each plays all its rows and hands over; row 14's
// bubble of "D_88020026" opens once the five monsters stand; row 5's of "D_88020036" only once
// the dragon has landed, not while it descends.
TEST_F(CutsceneDemo, TheSummoningAndTheDragonsDescentPlayTheirRows) {
    const struct {
        const char* scene;
        int rows;
        const char* before;  // a picture before the row's bubble opens, or none
        const char* after;   // the same row with its bubble
    } cases[] = {{"D_88020026", 16, nullptr, "summoned.png"}, {"D_88020036", 7, "dragon-descent.png", "dragon-landed.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string log = playDev(c.scene);
        ASSERT_NE(log.find("\nstatus 0"), std::string::npos) << log;
        expectRowsThenLogin(log, c.scene, c.rows);
        auto after = shot(c.after);
        ASSERT_TRUE(after);
        EXPECT_GT(lightPixels(*after), 20000);
        if (!c.before) continue;
        auto before = shot(c.before);
        ASSERT_TRUE(before);
        EXPECT_GT(lightPixels(*after), lightPixels(*before) + 20000) << "no bubble before the landing";
    }
}
