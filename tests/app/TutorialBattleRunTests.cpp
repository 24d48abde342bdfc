// The scripted tutorial battle through the binary: a stored login whose tutorial steps before
// 130000 are recorded starts in "TutorialBattleScene"; a tap script plays the three rounds (the
// speech box rows, the fourth skill button and its target, the tower twice, the first hero's
// icon and the ground beside the tower), then the closing cut-scene "D_88020004" row by row. The
// step is recorded, the next tutorial scene loads, and the server's hero and item files are as
// they were (the borrowed party never reaches them).
#include "BinaryRun.h"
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

// Taps anywhere count as the box's touches; "tap 568,560" is the sky above the field.
constexpr const char* kPlay = R"(# the tutorial battle, round by round
waitscene Round5110011 30
wait 120
screenshot tutorial-round1.png
# round 1 runs freely until the heroes run off to round 2
waitscene Round5110012 90
# round 2: the first hero arrives, row 0 after 0.4 s; each touch shows the next row
wait 420
screenshot tutorial-row0.png
tap 568,560
wait 200
screenshot tutorial-row1.png
tap 568,560
wait 200
screenshot tutorial-row2.png
tap 568,560
wait 100
screenshot tutorial-skill-label.png
tap GameScene/UI Root/BattleUI/SkillInfoIcon1300/SkillIcon4/Skill
wait 30
screenshot tutorial-skill-target.png
tap 700,300
wait 240
screenshot tutorial-row5.png
tap 568,560
wait 60
screenshot tutorial-round2-fight.png
# round 3: row 6 at once, then rows 7 and 8
waitscene Round5110013 90
wait 300
screenshot tutorial-row6.png
tap 568,560
wait 200
screenshot tutorial-row7.png
tap 568,560
wait 200
screenshot tutorial-row8.png
tap 568,560
wait 150
screenshot tutorial-tower-label.png
TOWER
wait 40
screenshot tutorial-tower-range.png
tap 568,560
wait 60
TOWER
wait 40
screenshot tutorial-hero-label.png
tap GameScene/UI Root/BattleUI/CharInfoIcon1100/CharIcon1/Back
wait 30
screenshot tutorial-move-label.png
GROUND
wait 200
screenshot tutorial-round3-fight.png
# the closing cut-scene, row by row
waitscene D_88020004 120
wait 300
screenshot tutorial-closing.png
CUTSCENE
waitscene TutorialFirstPlay 30
wait 5
quit
)";

struct TutorialBattleRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-tutorial-battle-" + std::to_string(::getpid()));
    TutorialBattleRun() { fs::remove_all(storage); }
    ~TutorialBattleRun() override { fs::remove_all(storage); }

    // A fresh account made by the local server, a stored game-services login, and every step of
    // the tutorial table before 130000 recorded.
    void storeLoginBeforeTheBattle() {
        ASSERT_NE(tests::runMorvane(storage, "--until-scene LoginScene --frames 1000").find("status 0"), std::string::npos);
        auto text = engine::files::read(storage / "UserInfo.dat");
        ASSERT_TRUE(text);
        auto user = engine::parseJson(*text);
        ASSERT_TRUE(user && user->is_object());
        (*user)["tutorialInfos"] = engine::Json::array({30000, 60000, 90000, 110000, 120000});
        ASSERT_TRUE(engine::files::writeAtomic(storage / "UserInfo.dat", user->dump() + "\n"));
        engine::Settings settings;
        settings.open(storage / "settings.json");
        shell::UserSaveData record("3f9b7c1e-6a2d-4e58-b0c4-9d7e21a5f836", "id", "g", "dummy");
        settings.setString(shell::UserData::loginSaveDataKey(),
                           shell::UserData::to_StringPassword(shell::Base64::encode(shell::DeviceRecordForm::write(record))));
        ASSERT_TRUE(settings.save());
    }
    std::string file(const char* name) { return engine::files::read(storage / name).value_or(""); }
    std::string script() const {
        std::string s = kPlay;
        auto replace = [&](const std::string& mark, const std::string& with) {
            for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark, at + with.size()))
                s.replace(at, mark.size(), with);
        };
        replace("TOWER", kTowerTap);
        replace("GROUND", kGroundTap);
        std::string rows;
        for (int r = 0; r < 12; ++r) rows += "tap D_88020004/UI Root/TouchCollider\nwait 150\n";
        replace("CUTSCENE", rows);
        return s;
    }
    static inline const std::string kTowerTap = "tap 745,298";
    static inline const std::string kGroundTap = "tap 711,297";
};

}  // namespace

TEST_F(TutorialBattleRun, TheWholeTutorialBattleIsPlayedRecordedAndTheRealPartyKept) {
    storeLoginBeforeTheBattle();
    const std::string heroes = file("HeroInfo.dat");
    const std::string items = file("ItemInfo.dat");
    ASSERT_FALSE(heroes.empty());
    const fs::path input = storage / "tutorial-battle.input";
    ASSERT_TRUE(engine::files::writeAtomic(input, script()));
    const std::string out =
        tests::runMorvane(storage, "--input " + input.string() + " --until-scene TutorialFirstPlay --frames 30000");
    const std::string log = file("morvane.log");
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log;
    EXPECT_NE(log.find("user/tutorial/update/"), std::string::npos) << log;
    EXPECT_NE(log.find("\"index\":130000"), std::string::npos) << log;
    EXPECT_NE(log.find("TutorialFirstPlay"), std::string::npos) << log;
    EXPECT_EQ(file("HeroInfo.dat"), heroes);
    EXPECT_EQ(file("ItemInfo.dat"), items);
    for (const char* shot : {"tutorial-row0.png", "tutorial-tower-range.png", "tutorial-closing.png"})
        EXPECT_TRUE(fs::exists(storage / "shots" / shot)) << shot;
}
