#pragma once
// The morvane command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string content = MORVANE_DEFAULT_CONTENT;
    std::string storage;
    int64_t frames = 0;  // 0: until the game quits
    std::string untilScene;
    std::string cutscene;                // developer: a cut-scene played before the first scene
    std::string scene;                   // developer: the scene loaded instead of the first scene
    std::string launch;                  // developer: a story stage opened on the stage panel instead
    std::string battle;                  // developer: a story stage played instead of the hand-over
    uint64_t seed = 12345;
    std::string date;
    double timeScale = 1.0;
    std::string log;
    std::optional<int> language;         // the device language code; empty: from LANG
    bool checkContent = false;
    bool window = false;
    int screenWidth = 1136;
    int screenHeight = 640;
    std::string input;                   // scripted input file
    std::vector<int64_t> screenshotAt;   // frames to screenshot
    int64_t screenshotEvery = 0;
    std::string screenshotDir;           // default: the storage folder's "shots"
};

struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;     // when options is empty: 0 after --help, 2 on bad arguments
    std::string message;  // help text or the one-line error
};

ParseResult parseOptions(const std::vector<std::string>& args);

// What the options name in the content root, checked before the run writes anything: the scenes
// of --cutscene and --until-scene (files in the content root's scenes folder). None when they are
// there; otherwise the one-line message for status 2. (The stages of --battle and --launch are
// rows of the table store, which only the start-up reads: an unknown one ends the run later.)
std::optional<std::string> missingNamedScene(const Options& o);

}  // namespace app
