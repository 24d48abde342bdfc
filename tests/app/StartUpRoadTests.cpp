// The road from start-up to the first playable scene, run through the binary.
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

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The table's tutorials and the shop overlay's (without it the hub shows the overlay over home).
const char* const kTableIds[] = {"30000",  "60000",  "90000",  "110000", "120000", "130000",
                                 "150000", "210000", "220000", "230000", "33000",  "36000"};

std::string run(const fs::path& storage, const std::string& args) { return tests::runMorvane(storage, args); }

struct StartUpRoad : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-road-" + std::to_string(::getpid()));
    StartUpRoad() { fs::remove_all(storage); }
    ~StartUpRoad() override { fs::remove_all(storage); }

    // A stored game-services device record, as the game load saves it.
    void seedGameServicesRecord() { tests::storeGameServicesRecord(storage); }
    // The stored user record with every tutorial of the table and both overlays recorded.
    void recordEveryTutorial() {
        auto text = engine::files::read(storage / "UserInfo.dat");
        ASSERT_TRUE(text);
        auto user = engine::parseJson(*text);
        ASSERT_TRUE(user && user->is_object());
        (*user)["tutorialInfos"] = engine::Json::array();
        for (const char* id : kTableIds) (*user)["tutorialInfos"].push_back(std::stoi(id));
        ASSERT_TRUE(engine::files::writeAtomic(storage / "UserInfo.dat", user->dump() + "\n"));
    }
    // A stored login of an account that has passed every tutorial, so start-up goes home.
    void storeLoginWithEveryTutorial() {
        ASSERT_NE(run(storage, "--until-scene LoginScene --frames 1000").find("status 0"), std::string::npos);
        recordEveryTutorial();
        seedGameServicesRecord();
    }
    std::string log() { return engine::files::read(storage / "morvane.log").value_or(""); }
};

}  // namespace

TEST_F(StartUpRoad, FreshStorageOpensTheLoginScene) {
    std::string out = run(storage, "--until-scene LoginScene --frames 1000");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    EXPECT_EQ(log().find("LoginSuccess"), std::string::npos);
}

TEST_F(StartUpRoad, StoredGameServicesLoginWithEveryTutorialRecordedReachesHome) {
    ASSERT_NE(run(storage, "--until-scene LoginScene --frames 1000").find("status 0"), std::string::npos);
    recordEveryTutorial();
    seedGameServicesRecord();
    std::string out = run(storage, "--until-scene 11010002 --frames 1000");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    std::string text = log();
    EXPECT_NE(text.find("LoginSuccess"), std::string::npos) << text;
    EXPECT_NE(text.find("BlackScreenLoad 168 11010002"), std::string::npos) << text;
    EXPECT_EQ(text.find("game load failed"), std::string::npos) << text;
    // The game load saved the device record again: it still reads as a game-services login.
    engine::Settings settings;
    settings.open(storage / "settings.json");
    std::string stored = shell::UserData::to_StringPassword(settings.getString(shell::UserData::loginSaveDataKey()));
    auto bytes = shell::Base64::decode(stored);
    ASSERT_TRUE(bytes);
    auto decoded = shell::DeviceRecordForm::read(*bytes);
    ASSERT_TRUE(decoded.record) << decoded.error;
    EXPECT_EQ(decoded.record->Pw(), "g");
    EXPECT_EQ(decoded.record->Uuid(), "3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836");
}

TEST_F(StartUpRoad, FreshAccountHandsOverToTheLoginSceneThroughTheBlackScreen) {
    seedGameServicesRecord();
    std::string out = run(storage, "--until-scene LoginScene --frames 1000");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    std::string text = log();
    EXPECT_NE(text.find("LoginSuccess"), std::string::npos) << text;
    EXPECT_NE(text.find("BlackScreenLoad 168 LoginScene"), std::string::npos) << text;
}

// At home the back key asks whether to quit; Yes ends the run as a normal end.
TEST_F(StartUpRoad, AtHomeTheBackKeyAsksToQuitAndYesEndsTheRun) {
    storeLoginWithEveryTutorial();

    const fs::path script = storage / "quit.input";
    ASSERT_TRUE(engine::files::writeAtomic(script, "waitscene 11010002\nwait 30\nback\nwait 10\ntap GameScene/UI Root/PopUpUI/TextPopup21000/"
                                                       "TextPopupButton1\n"));
    std::string out = run(storage, "--frames 5000 --input " + script.string());
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    const std::string text = log();
    EXPECT_NE(text.find("placeholder scene 11010002"), std::string::npos) << text;
    EXPECT_NE(text.find("quit requested"), std::string::npos) << text;
    EXPECT_EQ(text.find("morvane stopping after 5000 frames"), std::string::npos) << text;
    EXPECT_EQ(text.find("input script line"), std::string::npos) << text;
}

// At home the hub's options button opens the main options; a touched switch is in the saved record.
TEST_F(StartUpRoad, AtHomeTheOptionsButtonOpensTheOptionsAndATouchIsSaved) {
    storeLoginWithEveryTutorial();

    const fs::path script = storage / "options.input";
    ASSERT_TRUE(engine::files::writeAtomic(script, "waitscene 11010002\nwait 30\ntap 11010002/PlaceholderUI/OptionL\nwait 5\n"
                                                       "tap GameScene/UI Root/Option/Popup_OptionMain/Button/BgmButton\n"
                                                       "wait 5\nscreenshot options-home.png\nwait 2\nquit\n"));
    std::string out = run(storage, "--frames 5000 --input " + script.string());
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    const std::string text = log();
    EXPECT_EQ(text.find("input script line"), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(storage / "shots" / "options-home.png") || fs::exists(storage / "options-home.png"));
    engine::Settings settings;
    settings.open(storage / "settings.json");
    auto bytes = shell::Base64::decode(shell::UserData::to_StringPassword(settings.getString(shell::UserData::loginSaveDataKey())));
    ASSERT_TRUE(bytes);
    auto decoded = shell::DeviceRecordForm::read(*bytes);
    ASSERT_TRUE(decoded.record) << decoded.error;
    EXPECT_FALSE(decoded.record->Bgm());
    EXPECT_TRUE(decoded.record->Effect());
}

// The developer switch on a copy of the content with a bare cut-scene scene of its own: start-up
// opens it through the black loading screen where it would load the login scene. Nothing in it
// hands over, so a script waiting for the login scene runs out and the run fails.
TEST_F(StartUpRoad, TheCutsceneSwitchOpensTheCutsceneBeforeTheFirstScene) {
    fs::path content = storage.string() + "-content";
    fs::remove_all(content);
    fs::copy(MORVANE_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    ASSERT_TRUE(engine::files::writeAtomic(content / "scenes/D_Fixture.json", R"({"objects":[{"name":"D_Fixture"}]})"));
    ASSERT_TRUE(engine::files::writeAtomic(content / "wait.input", "waitscene D_Fixture 20\nwaitscene LoginScene 2\n"));
    const std::string common = "--content " + content.string() + " --cutscene D_Fixture --frames 3000 ";

    std::string out = run(storage, common + "--until-scene D_Fixture");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    std::string text = log();
    EXPECT_NE(text.find("start-up opens the cut-scene D_Fixture"), std::string::npos) << text;
    EXPECT_NE(text.find("BlackScreenLoad 168 D_Fixture"), std::string::npos) << text;

    out = run(storage, common + "--input " + (content / "wait.input").string());
    EXPECT_NE(out.find("status 1"), std::string::npos) << out;
    EXPECT_NE(log().find("scene 'LoginScene' not reached within 2 s"), std::string::npos) << log();
    fs::remove_all(content);
}

// A phone ends a game in the background without warning. A new player signs in with the game
// services and the game is killed a few frames later, in the prologue: the device record the
// sign-in stored is on disk all the same, so the next start on the same storage signs in by itself
// and goes through the game load, not to the login panel.
TEST_F(StartUpRoad, TheStoredLoginSurvivesAKillRightAfterTheSignIn) {
    const fs::path script = storage.string() + "-kill.input";
    ASSERT_TRUE(engine::files::writeAtomic(script, "waitfor LoginScene/UI Root/Login/C_Login/GameServicesButton\n"
                                                   "tap LoginScene/UI Root/Login/C_Login/GameServicesButton\n"
                                                   "waitfor LoginScene/UI Root/Intro/TouchCollider\n"
                                                   "screenshot signed-in.png\n"
                                                   "wait 1000000\n"));
    const fs::path shot = storage / "signed-in.png";
    ASSERT_TRUE(tests::runMorvaneUntilKilled(storage, {"--input", script.string()}, [&] { return fs::exists(shot); }, 120))
        << log();
    EXPECT_NE(log().find("LoginDateInit"), std::string::npos) << log();
    EXPECT_EQ(log().find("morvane stopping"), std::string::npos) << log();  // killed, not ended

    std::string out = run(storage, "--until-scene LoginScene --frames 3000");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    const std::string text = log();
    EXPECT_NE(text.find("LoginSuccess"), std::string::npos) << text;
    EXPECT_NE(text.find("BlackScreenLoad 168 LoginScene"), std::string::npos) << text;
    EXPECT_EQ(text.find("game load failed"), std::string::npos) << text;
    fs::remove(script);
}
