// The binary from a stored login to the home territory: the new account's heroes stand in the hero
// areas and stroll about; the home map's screenshot is kept as shots/demo-home.png in the build folder.
#include "BinaryRun.h"
#include "StoredLogin.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonText.h"
#include "engine/Settings.h"
#include "shell/Base64.h"
#include "shell/DeviceRecordForm.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

namespace fs = std::filesystem;

namespace {

struct HomeRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-home-" + std::to_string(::getpid()));
    HomeRun() { fs::remove_all(storage); }
    ~HomeRun() override { fs::remove_all(storage); }

    // A new account with a stored game-services login and every tutorial recorded.
    void storedLogin() { tests::storeNewAccount(storage, tests::kEveryTutorial); }
    std::string log() { return engine::files::read(storage / "morvane.log").value_or(""); }
};

}  // namespace

TEST_F(HomeRun, TheNewAccountsHeroesStandInHeroAreasAndStroll) {
    storedLogin();
    if (HasFatalFailure()) return;
    const fs::path shots = storage / "shots";
    std::string out = tests::runMorvane(storage, "--frames 1500 --screenshot-at 500,1100 --screenshot-dir " + shots.string());
    ASSERT_NE(out.find("status 0"), std::string::npos) << out;
    const std::string text = log();
    // The stored deck names heroes 1, 2 and 3 on places 1, 2 and 4; the new account has two heroes.
    EXPECT_TRUE(std::regex_search(text, std::regex("hero 1 \\(model \\d{8}\\) stands on CPos00\\d/Slot\\d for deck place 1")))
        << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("hero 2 \\(model \\d{8}\\) stands on CPos00\\d/Slot\\d for deck place 2")))
        << text;
    EXPECT_EQ(text.find("for deck place 4"), std::string::npos);
    auto early = engine::files::read(shots / "frame-000500.png");
    auto late = engine::files::read(shots / "frame-001100.png");
    ASSERT_TRUE(early && late);
    EXPECT_NE(*early, *late);  // ten seconds later the heroes stand elsewhere
    const fs::path kept = fs::path(MORVANE_BINARY_DIR) / "shots";
    fs::create_directories(kept);
    fs::copy_file(shots / "frame-001100.png", kept / "demo-home.png", fs::copy_options::overwrite_existing);
}
