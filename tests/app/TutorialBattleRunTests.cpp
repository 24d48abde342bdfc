// The scripted tutorial battle through the binary: a stored login whose tutorial steps before
// 130000 are recorded starts in "TutorialBattleScene"; a tap script plays the three rounds (the
// speech box rows, the fourth skill button and its target, the tower twice, the first hero's
// icon and the ground beside the tower), then the closing cut-scene "D_88020004" row by row. The
// step is recorded, the next tutorial scene loads, and the server's hero and item files are as
// they were (the borrowed party never reaches them).
#include "BinaryRun.h"
#include "StoredLogin.h"
#include "TutorialBattleScript.h"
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
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TutorialBattleRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-tutorial-battle-" + std::to_string(::getpid()));
    TutorialBattleRun() { fs::remove_all(storage); }
    ~TutorialBattleRun() override { fs::remove_all(storage); }

    // A fresh account made by the local server, a stored game-services login, and every step of
    // the tutorial table before 130000 recorded.
    void storeLoginBeforeTheBattle() { tests::storeNewAccount(storage, {30000, 60000, 90000, 110000, 120000}); }
    std::string file(const char* name) { return engine::files::read(storage / name).value_or(""); }
};

}  // namespace

TEST_F(TutorialBattleRun, TheWholeTutorialBattleIsPlayedRecordedAndTheRealPartyKept) {
    storeLoginBeforeTheBattle();
    const std::string heroes = file("HeroInfo.dat");
    const std::string items = file("ItemInfo.dat");
    ASSERT_FALSE(heroes.empty());
    const fs::path input = storage / "tutorial-battle.input";
    ASSERT_TRUE(engine::files::writeAtomic(input, tests::tutorialBattleScript()));
    const std::string out =
        tests::runMorvane(storage, "--input " + input.string() + " --until-scene TutorialFirstPlay --frames 30000");
    const std::string log = file("morvane.log");
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log;
    // Every lesson ran in order, the closing scene played its rows, then the hand-over.
    size_t at = 0;
    for (const char* mark : {"scene 'Round5110011' loaded", "scene 'Round5110012' loaded", "tutorial battle: touch at step 4",
                             "tutorial battle: skill button at step 4", "casts skill", "tutorial battle: touch at step 6",
                             "scene 'Round5110013' loaded", "tutorial battle: tower touched at step 12",
                             "tutorial battle: tower touched at step 14", "tutorial battle: hero icon at step 15",
                             "tutorial battle: the last round is won", "scene 'D_88020004' loaded", "cutscene D_88020004 row 9",
                             "tutorial battle: the closing scene is over", "endTutorial: tutorial 130000 recorded",
                             "scene 'TutorialFirstPlay' loaded"}) {
        const size_t found = log.find(mark, at);
        ASSERT_NE(found, std::string::npos) << "'" << mark << "' missing after offset " << at << "\n" << log;
        at = found;
    }
    const auto user = engine::parseJson(file("UserInfo.dat"));
    ASSERT_TRUE(user && user->is_object());
    EXPECT_EQ((*user)["tutorialInfos"].dump(), "[30000,60000,90000,110000,120000,130000]");
    EXPECT_EQ(file("HeroInfo.dat"), heroes);
    EXPECT_EQ(file("ItemInfo.dat"), items);
    for (const char* shot : {"tutorial-row0.png", "tutorial-skill-label.png", "tutorial-tower-range.png",
                             "tutorial-move-label.png", "tutorial-closing.png"})
        EXPECT_TRUE(fs::exists(storage / shot)) << shot;
}
