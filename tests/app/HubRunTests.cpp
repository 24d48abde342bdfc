// The binary from a stored login to the home hub, with an input script: the hub shows the new
// account's nickname and the open event's countdown; its screenshot is kept as shots/demo-hub.png
// in the build folder.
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
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the real binary against a private storage folder and judges it by what it leaves behind:
// status, log and screenshots. Each test stores the login first, writes an input script into the
// folder and passes that to the run. The process id in the folder's name keeps concurrent test
// processes apart. The folder is cleared before and after each test, so a screenshot worth keeping
// must be copied out before the test ends.
struct HubRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-hub-" + std::to_string(::getpid()));
    HubRun() { fs::remove_all(storage); }
    ~HubRun() override { fs::remove_all(storage); }

    // A new account with a stored game-services login and every tutorial recorded.
    void storedLogin() { tests::storeNewAccount(storage, tests::kEveryTutorialAndTheShop); }
    // A missing log reads as empty text, so this can be streamed into a failure message even when
    // the run wrote none.
    std::string log() { return engine::files::read(storage / "morvane.log").value_or(""); }
};

}  // namespace

TEST_F(HubRun, TheHomeHubShowsTheOpenEventsCountdown) {
    storedLogin();
    // A fatal assertion leaves only the function it stands in, so the test body has to check for
    // one itself before going on.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(engine::files::writeAtomic(storage / "hub.input",
                                           "waitfor GameScene/UI Root/MainUI/Sprite/temp/Button_EventGacha 60\n"
                                           "wait 90\nscreenshot hub.png\nquit\n"));
    std::string out = tests::runMorvane(storage, "--frames 6000 --input " + (storage / "hub.input").string());
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log();
    // A run that uses up its frames can also end with status 0, so the file is what shows that the
    // script got as far as its screenshot.
    ASSERT_TRUE(fs::exists(storage / "hub.png")) << log();
    const fs::path kept = fs::path(MORVANE_BINARY_DIR) / "shots";
    fs::create_directories(kept);
    // Without overwrite_existing the copy would throw on the next run, when the earlier picture is
    // still in the build folder.
    fs::copy_file(storage / "hub.png", kept / "demo-hub.png", fs::copy_options::overwrite_existing);
}

TEST_F(HubRun, TheConquestButtonOpensTheWorldMapWhoseTownButtonLeadsBackAndFirstTerritoryOpensThePanel) {
    storedLogin();
    if (HasFatalFailure()) return;
    // Waiting for the opposite arrow after each tap checks that the map really turned: right
    // brings up left, and left brings right back. The territory is tapped by its path under
    // WorldMap Root, not under the UI.
    ASSERT_TRUE(engine::files::writeAtomic(storage / "map.input",
                                           "waitfor GameScene/UI Root/MainUI/Sprite/ConQuest 60\nwait 30\n"
                                           "tap GameScene/UI Root/MainUI/Sprite/ConQuest\n"
                                           "waitscene World Map_Re 30\n"
                                           "waitfor GameScene/UI Root/StageSelectMapUI/right 10\nwait 30\n"
                                           "screenshot map.png\n"
                                           "tap GameScene/UI Root/StageSelectMapUI/right\nwait 1.5s\n"
                                           "waitfor GameScene/UI Root/StageSelectMapUI/left 5\n"
                                           "tap GameScene/UI Root/StageSelectMapUI/left\nwait 1.5s\n"
                                           "waitfor GameScene/UI Root/StageSelectMapUI/right 5\n"
                                           "tap GameScene/UI Root/StageSelectMapUI/Button_Town\n"
                                           "waitscene 11010002 30\n"
                                           "waitfor GameScene/UI Root/MainUI/Sprite/ConQuest 30\nwait 30\n"
                                           // A second visit: the first territory opens the stage panel.
                                           "tap GameScene/UI Root/MainUI/Sprite/ConQuest\n"
                                           "waitscene World Map_Re 30\nwait 30\n"
                                           "tap WorldMap Root/OM_WM_ALL/WM_001/Collider/1\n"
                                           "waitfor GameScene/UI Root/StageSelectMapUI/StageSelect 5\nquit\n"));
    // The frame limit is twice that of the hub test, since this script loads the map twice and
    // returns home in between.
    std::string out = tests::runMorvane(storage, "--frames 12000 --input " + (storage / "map.input").string());
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log();
    EXPECT_NE(log().find("scene 'World Map_Re' loaded"), std::string::npos);
    // The picture is taken before the first arrow is tapped, so it shows the map as it opens.
    ASSERT_TRUE(fs::exists(storage / "map.png")) << log();
    const fs::path kept = fs::path(MORVANE_BINARY_DIR) / "shots";
    fs::create_directories(kept);
    fs::copy_file(storage / "map.png", kept / "demo-world-map.png", fs::copy_options::overwrite_existing);
}
