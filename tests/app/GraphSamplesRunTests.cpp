// The developer scene "GraphSamples" through the binary: `--scene NAME` loads it where start-up
// would load its first scene, and the developer script plays its sample graphs; a scene that does
// not exist ends the run.
#include "BinaryRun.h"
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct GraphSamplesRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-graph-samples-" + std::to_string(::getpid()));
    GraphSamplesRun() { fs::remove_all(storage); }
    ~GraphSamplesRun() override { fs::remove_all(storage); }
    std::string run(const std::string& args) {
        fs::create_directories(storage);
        std::string out = tests::runMorvane(storage, args);
        return out + engine::files::read(storage / "morvane.log").value_or("");
    }
    static size_t count(const std::string& log, const std::string& what) {
        size_t n = 0;
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(GraphSamplesRun, TheDeveloperScriptPlaysEverySampleGraph) {
    const std::string log =
        run("--scene GraphSamples --input " MORVANE_SOURCE_DIR "/content/replays/dev/graph-samples.input --frames 3000");
    EXPECT_NE(log.find("status 0"), std::string::npos) << log;
    EXPECT_NE(log.find("scene 'GraphSamples' loaded"), std::string::npos) << log;
    EXPECT_EQ(log.find("scene 'LoginScene' loaded"), std::string::npos) << log;  // it stays there
    // The pipeline counts 1, 2, 3, ... times 2.5, rounded half to even, into the label's text.
    size_t at = 0;
    for (const char* caption : {"WAVE 2", "WAVE 5", "WAVE 8", "WAVE 10", "WAVE 12"}) {
        at = log.find(caption, at);
        EXPECT_NE(at, std::string::npos) << caption << "\n" << log;
        if (at == std::string::npos) break;
    }
    // Every copy the spawner makes it destroys again, a spawn and a destruction a cycle (counted
    // in the log file alone: the console shows the same lines).
    const std::string file = engine::files::read(storage / "morvane.log").value_or("");
    const size_t spawned = count(file, "] spawned ");
    EXPECT_GE(spawned, 2u) << file;
    EXPECT_GE(count(file, "] destroyed "), spawned - 1) << file;
    EXPECT_LE(count(file, "] destroyed "), spawned) << file;
    // The list walk names its three gates in order, once each, then stops.
    at = 0;
    for (const char* line : {"list walk: gate north", "list walk: gate east", "list walk: gate south",
                             "list walk: every gate visited"}) {
        at = file.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << file;
        if (at == std::string::npos) break;
    }
    EXPECT_EQ(count(file, "list walk: gate east"), 1u) << file;
    // The sound player plays its clip at half volume, stops it and plays it again.
    EXPECT_GE(count(file, "play 'Audio/EffectSound/medal' on 'Speaker' (volume 0.50)"), 2u) << file;
    EXPECT_GE(count(file, "sound player: stopped"), 1u) << file;
    EXPECT_GE(count(file, "fade finished"), 1u) << file;
    // The animator driver records the half-second cross-fade into Dance, reads the avatar its
    // content names, then spins the dancer and comes back to Dance.
    at = 0;
    for (const char* line : {"animator: cross-fading into Dance", "animator: dancing as Dancer",
                             "animator: recorded the warm-up, seconds 0.5", "animator: spin", "animator: dancing as Dancer"}) {
        at = file.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << file;
        if (at == std::string::npos) break;
    }
    // The controls sample sees the pointer hold the "Jump" button of the input table, names its
    // scene, then sees the drag move the pointer right (one tap of the finger so far), and finds the
    // login scene loadable and fetched.
    at = 0;
    for (const char* line : {"controls: jump held", "controls: scene GraphSamples", "controls: steering right, taps 1",
                             "controls: LoginScene can be loaded"}) {
        at = file.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << "\n" << file;
        if (at == std::string::npos) break;
    }
    EXPECT_EQ(log.find("content error"), std::string::npos) << log;
    EXPECT_EQ(log.find("Action disabled"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(storage / "gallery" / "57-graph-fade.png"));
    EXPECT_TRUE(fs::exists(storage / "gallery" / "48-graph-samples.png"));
}

TEST_F(GraphSamplesRun, AnUnknownSceneIsLoggedAndEndsTheRun) {
    const std::string log = run("--scene Nowhere --frames 50");
    EXPECT_NE(log.find("status 1"), std::string::npos) << log;
    EXPECT_NE(log.find("--scene: there is no scene 'Nowhere'"), std::string::npos) << log;
}

}  // namespace
