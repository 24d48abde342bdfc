// The developers' battle test scenes through the binary: "Temp" opened by `--scene`, its script
// plays a skill cut-in with two test shots, the library's own capture on S, a drag of the battle
// camera, the reset that reloads "Temp" and the hop to the walk demonstration "testBattleMap".
#include "BinaryRun.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

size_t count(const std::string& log, const std::string& what) {
    size_t n = 0;
    for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
    return n;
}

TEST(BattleTestScenesRun, TheScriptTriesTheCutInTheCaptureTheResetAndTheWalkMap) {
    const fs::path storage = fs::temp_directory_path() / ("morvane-battle-test-scenes-" + std::to_string(::getpid()));
    fs::remove_all(storage);
    fs::create_directories(storage);
    const std::string out = tests::runMorvane(
        storage, "--scene Temp --input " MORVANE_SOURCE_DIR "/content/replays/dev/battle-test-scenes.input --frames 3000");
    const std::string log = engine::files::read(storage / "morvane.log").value_or("");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    // "Temp" at the start and again after the reset, then the walk map.
    EXPECT_EQ(count(log, "scene 'Temp' loaded"), 2u) << log;
    EXPECT_NE(log.find("test battle reset"), std::string::npos) << log;
    const size_t map = log.find("scene 'testBattleMap' loaded");
    EXPECT_NE(map, std::string::npos) << log;
    EXPECT_GT(map, log.rfind("scene 'Temp' loaded"));
    // The cut-in slows the game to half speed; the remembered shot arrives ("objectEnd").
    EXPECT_NE(log.find("skill cut-in 'SkillEffect': time scale 0.5"), std::string::npos) << log;
    EXPECT_NE(log.find("TempCharCom 'Hero1': fired 'TestShot(Clone)' at (6, -1.5, 0)"), std::string::npos) << log;
    EXPECT_NE(log.find("TempCharCom 'Hero2': fired 'TestShot(Clone)'"), std::string::npos) << log;
    EXPECT_EQ(count(log, "] objectEnd"), 1u) << log;
    // The library capture writes the first numbered picture of the storage folder's shots.
    EXPECT_TRUE(fs::exists(storage / "shots" / "shot0.png"));
    EXPECT_FALSE(fs::exists(storage / "shots" / "shot1.png"));
    // The walk demonstration glides beside the walker, then forward after the button.
    const size_t right = log.find("TestCamera: looking right at 'Player'");
    const size_t forward = log.find("TestCamera: looking forward at 'Player'");
    EXPECT_NE(right, std::string::npos) << log;
    EXPECT_NE(forward, std::string::npos) << log;
    EXPECT_LT(right, log.find("TestCamera: view forward"));
    EXPECT_NE(log.find("TestCamera: the walk starts again"), std::string::npos) << log;
    EXPECT_EQ(log.find("content error"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    for (const char* picture : {"65-temp-skill-cut-in.png", "66-test-battle-map.png", "67-test-battle-map-glide.png"})
        EXPECT_TRUE(fs::exists(storage / "gallery" / picture)) << picture;
    fs::remove_all(storage);
}

}  // namespace
