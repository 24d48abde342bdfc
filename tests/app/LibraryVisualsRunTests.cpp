// The developer scene "LibraryVisuals" through the binary: its script taps the library's visual
// components through, and their log lines tell what each one played.
#include "BinaryRun.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct LibraryVisualsRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-library-visuals-" + std::to_string(::getpid()));
    LibraryVisualsRun() { fs::remove_all(storage); }
    ~LibraryVisualsRun() override { fs::remove_all(storage); }
};

TEST_F(LibraryVisualsRun, TheScriptPlaysEveryClipPlayerMarkNodeAndItem) {
    fs::create_directories(storage);
    const std::string out = tests::runMorvane(
        storage, "--scene LibraryVisuals --input " MORVANE_SOURCE_DIR "/content/replays/dev/library-visuals.input --frames 3000");
    const std::string log = engine::files::read(storage / "morvane.log").value_or("");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    // In the order they come: the opening clips, the two tap players, the pocket 5 s after its
    // start.
    size_t at = 0;
    for (const char* line : {"Ani1 : 32", "DNA : DNA1", "Ani1 : 11", "DNA : DNA2", "Player : Open", "AnimationName : NULL",
                             "Pocket : pocket opens", "Pocket : pocket open"}) {
        at = log.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << log;
        if (at == std::string::npos) break;
    }
    // Each mark plays its mode once tapped; the unlock graph, shown again, lights its starting node.
    for (const char* line : {"sprite frames \"Once\": aniSinglePlay over 4 frames from frame 1",
                             "sprite frames \"BackAndForth\": aniPingPongPlay over 3 frames from frame 1",
                             "sprite frames \"Backwards\": aniBackPlay over 4 frames from frame 4",
                             "sprite frames \"Looping\": aniLoopPlay over 4 frames from frame 2", "10 : lit"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // The unlock graph's other nodes are not starting ones: nothing lights them.
    for (const char* node : {"1 : lit", "Ether2 : lit", "Fire : lit", "Ice : lit"}) EXPECT_EQ(log.find(node), std::string::npos) << node;
    // The holder's two items, each found in the item registry.
    EXPECT_EQ(log.find("BR_itemSetUp"), std::string::npos) << log;
    EXPECT_EQ(log.find("content error"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(storage / "gallery" / "64-library-visuals.png"));
}

}  // namespace
