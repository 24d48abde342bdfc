// A new account's main road through the binary up to the end of the first-play chain: the first
// run's login, nickname and questionnaire, the opening movie and the tutorial battle, then every lesson of the hero window and the first four
// story stages, back home after each; then the records in the log and the save files. The
// screenshots of every step are kept in the build folder's shots/ as chain-<step>-<what>.png.
#include "BinaryRun.h"
#include "MainRoad.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct FirstPlayRoad : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-first-play-" + std::to_string(::getpid()));
    FirstPlayRoad() { fs::remove_all(storage); }
    ~FirstPlayRoad() override { fs::remove_all(storage); }
    engine::Json file(const char* name) {
        auto parsed = engine::parseJson(engine::files::read(storage / name).value_or(""));
        return parsed ? *parsed : engine::Json();
    }
    static size_t count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(FirstPlayRoad, ANewAccountPlaysTheWholeChainAndEndsAtHomeWithTheThirdHeroOnCellEight) {
    ASSERT_NE(tests::runMorvane(storage, "--until-scene LoginScene --frames 1000").find("status 0"), std::string::npos);

    // The tutorial battle's part ends with the closing cut-scene; the chain's scene gives way to home
    // at once, and the chain's part waits for home itself.
    const std::string script = tests::mainroad::firstRunScript() + tests::mainroad::tutorialBattlePart() + tests::mainroad::firstPlayScript() +
                               "wait 600\nscreenshot chain-end-home.png\nquit\n";
    ASSERT_TRUE(engine::files::writeAtomic(storage / "first-play.input", script));
    const std::string out = tests::runMorvane(storage, "--input " + (storage / "first-play.input").string() + " --frames 60000");
    const std::string log = engine::files::read(storage / "morvane.log").value_or("");
    ASSERT_NE(out.find("status 0"), std::string::npos) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);

    // Every step but the last recorded, in order, and the chain's own id after them.
    size_t at = 0;
    for (const char* step : {"151000", "151500", "152000", "152500", "153000", "153300", "153600", "153900", "154000", "154300"}) {
        at = log.find(std::string("first-play chain: step ") + step + " recorded", at);
        ASSERT_NE(at, std::string::npos) << step;
    }
    EXPECT_EQ(log.find("first-play chain: step 154600"), std::string::npos);
    // Home through the black screen at the chain's start and after each of the four stages.
    EXPECT_GE(count(log, "BlackScreenLoad 168 11010002"), 5u);
    for (const char* stage : {"111001", "111002", "111003", "111004"})
        EXPECT_NE(log.find(std::string("battle result: stage ") + stage + " cleared 1 time(s)"), std::string::npos) << stage;

    engine::Json user = file("UserInfo.dat");
    std::vector<int> ids;
    for (const auto& id : user["tutorialInfos"]) ids.push_back(id.get<int>());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 150000), ids.end()) << user["tutorialInfos"].dump();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 154600), ids.end());
    // The server keeps each cell as the hero's list position; cell 8 holds hero 3.
    ASSERT_TRUE(user["battlePosition"].is_array());
    EXPECT_EQ(user["battlePosition"][8], 2) << user["battlePosition"].dump();
    EXPECT_EQ(file("HeroInfo.dat").size(), 3u);

    const fs::path kept = fs::path(MORVANE_BINARY_DIR) / "shots";
    fs::create_directories(kept);
    for (const auto& entry : fs::directory_iterator(storage))
        if (entry.path().extension() == ".png")
            fs::copy_file(entry.path(), kept / entry.path().filename(), fs::copy_options::overwrite_existing);
    EXPECT_TRUE(fs::exists(kept / "chain-end-home.png"));
}
