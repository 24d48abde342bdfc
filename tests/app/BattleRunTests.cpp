// The developer's battle through the binary: a stored login with a one-hero formation plays the
// first story stage headless to its result.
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

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct BattleRun : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-battle-" + std::to_string(::getpid()));
    BattleRun() { fs::remove_all(storage); }
    ~BattleRun() override { fs::remove_all(storage); }

    // A fresh account made by the local server, then a stored login, every tutorial passed and
    // only the player.s own hero in the formation (or the formation given).
    void storeLoginWithOneHero(engine::Json formation = engine::Json::array({-1, -1, -1, -1, -1, -1, -1, 0, -1})) {
        tests::storeNewAccount(storage, tests::kEveryTutorial, [&](engine::Json& user) { user["battlePosition"] = formation; });
    }
    std::string log() { return engine::files::read(storage / "morvane.log").value_or(""); }
    // A copy of the demo content beside the storage, and its story stage sheet's text.
    fs::path copyContent(std::string& stageRows) {
        fs::path content = storage.string() + "-content";
        fs::remove_all(content);
        fs::copy(MORVANE_SOURCE_DIR "/content", content, fs::copy_options::recursive);
        stageRows = engine::files::read(content / kStageSheet).value_or("");
        return content;
    }
    static constexpr const char* kStageSheet = "Resources/Xml/morvanestagesetup.xml";
};

// The clear count "MorvaneInfo.dat" holds for a story stage (-1: no such record).
int storyClears(const fs::path& storage, int stage) {
    auto stored = engine::parseJson(engine::files::read(storage / "MorvaneInfo.dat").value_or(""));
    if (!stored || !stored->is_array()) return -1;
    for (const auto& realm : *stored)
        for (const auto& territory : realm.value("dominionList", engine::Json::array()))
            for (const auto& s : territory.value("morvaneStageList", engine::Json::array()))
                if (s.value("stageIndex", 0) == stage) return s.value("stageClearCount", -1);
    return -1;
}

// Each mark must come after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& marks) {
    size_t at = 0;
    for (const auto& mark : marks) {
        size_t found = text.find(mark, at);
        ASSERT_NE(found, std::string::npos) << "'" << mark << "' missing after offset " << at << "\n" << text;
        at = found + mark.size();
    }
}

}  // namespace

// The game time a line of the form "... at T s" carries.
double secondsOf(const std::string& text, const std::string& mark) {
    size_t at = text.find(mark);
    if (at == std::string::npos) return -1;
    size_t t = text.find(" at ", at + mark.size());
    return t == std::string::npos ? -1 : std::stod(text.substr(t + 4));
}

TEST_F(BattleRun, TheFirstStoryStageIsWonHeadless) {
    storeLoginWithOneHero();
    const fs::path script = storage / "shot.input";
    ASSERT_TRUE(engine::files::writeAtomic(script, "waitscene Round1110011 60\nwait 1300\nscreenshot battle.png\n"));
    std::string out = tests::runMorvane(storage, "--battle 111001 --frames 20000 --input " + script.string());
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(storage / "shots" / "battle.png") || fs::exists(storage / "battle.png"));
    const std::string text = log();
    expectInOrder(text, {"battle round 1: 1110011", "EffectSound/battlestart", "battle: 15001001 falls",
                         "battle HUD: 10 coins to the bag", "coin of 1 in the bag, 0 to come", "battle end: stageEnd at",
                         "battle result: Victory at"});
    EXPECT_EQ(text.find("battle end: no story stage record"), std::string::npos) << text;
    EXPECT_EQ(text.find("BlackScreenLoad 168 D_"), std::string::npos) << text;
    const double end = secondsOf(text, "battle end: stageEnd");
    const double result = secondsOf(text, "battle result: Victory");
    ASSERT_GT(end, 0);
    // The end routine waits 0.1 s, then the final 2.6 s before the result.
    EXPECT_NEAR(result - end, 2.7, 0.05) << text;
}

// A first clear of a stage whose row names an end cut-scene opens "D_" and its id.
TEST_F(BattleRun, AFirstClearWithAnEndEventOpensItsCutscene) {
    storeLoginWithOneHero();
    std::string rows;
    const fs::path content = copyContent(rows);
    const fs::path sheet = content / kStageSheet;
    const std::string none = "<iendeventindex>-1</iendeventindex>";
    ASSERT_NE(rows.find(none), std::string::npos);
    rows.replace(rows.find(none), none.size(), "<iendeventindex>88029999</iendeventindex>");
    ASSERT_TRUE(engine::files::writeAtomic(sheet, rows));

    std::string out = tests::runMorvane(storage, "--content " + content.string() + " --battle 111001 --frames 20000 --until-scene D_88029999");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    expectInOrder(log(), {"battle end: stageEnd at", "BlackScreenLoad 168 D_88029999"});
    fs::remove_all(content);
}

// The ten rows of the stage's opening cut-scene, a tap each once its bubble has typed.
std::string tapThroughOpeningScene() {
    std::string steps = "waitscene D_88020004 60\n";
    for (int row = 0; row < 10; ++row) steps += "wait 240\ntap D_88020004/UI Root/TouchCollider\n";
    return steps;
}

// The developer's launch through the stage panel and the battle HUD: the script switches the
// panel to the tribute tab and back, touches the open stage, then taps the start button; the
// run-in plays the stage's opening cut-scene, tapped through, then the HUD loads round 1, the
// round is won, the posted reply opens the victory, and the save file books the clear.
TEST_F(BattleRun, TheLaunchThroughTheStagePanelIsWonUnderTheHud) {
    storeLoginWithOneHero();
    const fs::path script = storage / "launch.input";
    const std::string panel = "GameScene/UI Root/StageSelectMapUI/StageSelect";
    ASSERT_TRUE(engine::files::writeAtomic(
        script, "waitfor " + panel + "/ButtonStart 60\n"
                "tap " + panel + "/SelectTap/Mission\nwait 2\nscreenshot tributes.png\n"
                "tap " + panel + "/SelectTap/Story\nwait 2\n"
                "tap " + panel + "/Stage_Scroll/Scroll View/Button_Story111001\nwait 2\nscreenshot panel.png\n"
                "tap " + panel + "/ButtonStart\n" +
                    tapThroughOpeningScene() + "waitscene Round1110011 20\nwait 1300\nscreenshot hud.png\n"
                "waitfor GameScene/UI Root/BattleUI/BattleResult5100/Victory 120\nscreenshot victory.png\nquit\n"));
    std::string out = tests::runMorvane(storage, "--launch 111001 --frames 20000 --input " + script.string());
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    for (const char* shot : {"tributes.png", "panel.png", "hud.png", "victory.png"})
        EXPECT_TRUE(fs::exists(storage / "shots" / shot) || fs::exists(storage / shot)) << shot;
    const std::string text = log();
    expectInOrder(text, {"stage panel: territory 1 of realm 0 opened, 5 entries, \"Button_Story111001\" selected",
                         "developer launch: stage 111001 on the stage panel", "stage panel: tribute tab, 3 entries",
                         "stage panel: story tab, 5 entries", "stage launch: stage 111001 started",
                         "run-in: the opening cut-scene D_88020004 plays first", "cutscene D_88020004 row 9",
                         "run-in: the opening cut-scene D_88020004 has ended", "battle HUD: round 1 of 1 loads Round1110011", "battle: 15001001 falls",
                         "battle end: stageEnd at", "battle result: user/morvane/stage/result/ answered",
                         "battle result: stage 111001 cleared 1 time(s)", "result screen: Victory opens"});
    EXPECT_EQ(text.find("battle result: Victory at"), std::string::npos) << "the headless link ran";
    EXPECT_EQ(storyClears(storage, 111001), 1);
}

// The result screen on the same road, with the first clear's weapon chance raised to 1 in a copy
// of the content so that the box holds a reward: the victory with its stars and counted rewards,
// the tap that sends the heroes off for the boxes, a box, its reward popup, and the next tap home
// (a new player without tutorial 33000 gets no result buttons).
TEST_F(BattleRun, TheVictoryCountsItsRewardsAndItsBoxLeadsHome) {
    storeLoginWithOneHero();
    std::string rows;
    const fs::path content = copyContent(rows);
    const fs::path sheet = content / kStageSheet;
    for (const char* rate : {"pfollowerrate1", "parmorrate1", "passistequiprate1", "pweaponrate1"}) {
        const std::string open = std::string("<") + rate + ">";
        const size_t at = rows.find(open);
        ASSERT_NE(at, std::string::npos) << rate;
        const size_t end = rows.find('<', at + open.size());
        rows.replace(at + open.size(), end - at - open.size(), std::string(rate) == "pweaponrate1" ? "1" : "0");
    }
    ASSERT_TRUE(engine::files::writeAtomic(sheet, rows));
    const std::string result = "GameScene/UI Root/BattleUI/BattleResult5100/Victory";
    const fs::path script = storage / "result.input";
    ASSERT_TRUE(engine::files::writeAtomic(
        script, "waitfor GameScene/UI Root/StageSelectMapUI/StageSelect/ButtonStart 60\n"
                "tap GameScene/UI Root/StageSelectMapUI/StageSelect/ButtonStart\n" +
                    tapThroughOpeningScene() + "waitscene Round1110011 60\n"
                "waitfor " + result + " 120\nwait 420\nscreenshot result-victory.png\n"
                "wait 30\ntap 300,600\nwait 100\nscreenshot result-boxes.png\n"
                "tap " + result + "/Box/Box1\nwait 150\nscreenshot result-popup.png\n"
                "tap 300,600\nwaitscene 11010002 60\nwait 30\nscreenshot result-home.png\nquit\n"));
    std::string out = tests::runMorvane(storage, "--content " + content.string() + " --launch 111001 --frames 20000 --input " + script.string());
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    const std::vector<std::string> shots = {"result-victory.png", "result-boxes.png", "result-popup.png", "result-home.png"};
    auto shotPath = [&](const std::string& shot) { return fs::exists(storage / "shots" / shot) ? storage / "shots" / shot : storage / shot; };
    for (const auto& shot : shots) EXPECT_TRUE(fs::exists(shotPath(shot))) << shot;
    const std::string text = log();
    expectInOrder(text, {"result screen: Victory opens", "result screen: Victory shown",
                         "BattleResult.cs 1062 boxPopup b=false getRewardIndex=9902", "BattleResult.cs 1197 obj.activeInHierarchy=false",
                         "BlackScreenLoad 168 11010002"});
    EXPECT_EQ(text.find("has no receiver"), std::string::npos) << text;
    EXPECT_EQ(text.find("content error"), std::string::npos) << text;
    const fs::path kept = fs::path(MORVANE_BINARY_DIR) / "shots";
    fs::create_directories(kept);
    for (const auto& shot : shots)
        if (fs::exists(shotPath(shot))) fs::copy_file(shotPath(shot), kept / shot, fs::copy_options::overwrite_existing);
    fs::remove_all(content);
}

// A stage with a siege round: the story round is won, the round change loads the boss map, the
// boss stands on its first position with its bar, casts a time skill, falls to the hero's blows
// through its damage field, and its death clip ends the stage.
TEST_F(BattleRun, TheBossStageIsWonThroughTheRoundChangeHeadless) {
    storeLoginWithOneHero();
    std::string out = tests::runMorvane(storage, "--battle 111901 --frames 40000");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    const std::string text = log();
    expectInOrder(text, {"battle round 1: 1110011", "battle: 15001001 falls", "battle HUD: round 2 loads BossRound51100191",
                         "battle round 2: 51100191", "battle HUD: boss bar for", "uses skill 9906900",
                         "battle: boss 15991001 falls",
                         "battle end: stageEnd at", "battle result: Victory at"});
    EXPECT_EQ(text.find("has no receiver"), std::string::npos) << text;
    const size_t at = text.find("battle: boss 15991001 falls");
    ASSERT_NE(at, std::string::npos);
    const double fall = secondsOf(text, "battle: boss 15991001 falls");
    const double end = secondsOf(text.substr(at), "battle end: stageEnd");
    EXPECT_EQ(text.find("battle: boss 15991001 falls", at + 1), std::string::npos) << "the boss died twice";
    // The death clip's event comes 1 s into it and waits 1 s more.
    EXPECT_NEAR(end - fall, 2.0, 0.1) << text;
}

// The battle HUD's controls through the binary: with both starting heroes deployed, the script
// taps hero 0's icon and the ground, then its aimed skill and the ground, once the start banner
// has gone; the skill is cast where the ground was tapped and the screenshot shows the cooldowns,
// the hero icons and the team gauge.
TEST_F(BattleRun, TheHudsSkillButtonsAndHeroIconsAnswerTheScriptsTaps) {
    storeLoginWithOneHero(engine::Json::array({-1, 0, -1, -1, -1, -1, -1, 1, -1}));
    const fs::path script = storage / "skills.input";
    ASSERT_TRUE(engine::files::writeAtomic(
        script, "waitfor GameScene/UI Root/StageSelectMapUI/StageSelect/ButtonStart 60\n"
                "tap GameScene/UI Root/StageSelectMapUI/StageSelect/ButtonStart\n" +
                    tapThroughOpeningScene() + "waitscene Round1110011 60\n"
                "waitfor GameScene/UI Root/UI Camera/Start 60\nwait 3s\n"
                "tap GameScene/UI Root/BattleUI/CharInfoIcon1100/CharIcon1/Back\nwait 2\ntap 568,300\nwait 30\n"
                "tap GameScene/UI Root/BattleUI/SkillInfoIcon1300/SkillIcon1/Skill\nwait 2\ntap 568,300\nwait 90\n"
                "screenshot skills.png\nquit\n"));
    std::string out = tests::runMorvane(storage, "--launch 111001 --frames 20000 --input " + script.string());
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(storage / "shots" / "skills.png") || fs::exists(storage / "skills.png"));
    const std::string text = log();
    expectInOrder(text, {"battle HUD: round 1 of 1 loads Round1110011", "EffectSound/battlestart",
                         "battle HUD: SkillIcon1 casts skill 99060001 at"});
    EXPECT_EQ(text.find("refuses the cast"), std::string::npos) << text;
}

namespace {

// Every regular file of the storage folder (the log and the pictures left out), with its bytes.
std::map<std::string, std::string> saveFiles(const fs::path& storage) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(storage))
        if (e.is_regular_file() && e.path().extension() != ".log" && e.path().extension() != ".png" && e.path().extension() != ".input")
            files[e.path().filename().string()] = engine::files::read(e.path()).value_or("");
    return files;
}

// A full disk for the processes this one starts while it lives: no file can grow past 0 bytes
// (a limit that stops root too), and the signal the limit raises is ignored, so writes fail instead.
struct FullDisk {
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = old;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
};

}  // namespace

// The road goes on after a stored clear with the disk full: the second clear of the stage cannot be
// stored, so the server undoes it and answers nothing, and the client shows its failure dialog,
// whose OK leads home. The save files are byte for byte what the first clear left, and a restart
// on them books the next clear as the second.
TEST_F(BattleRun, AClearTheDiskCannotHoldIsNotBookedAndARestartShowsTheLastStoredOne) {
    storeLoginWithOneHero();
    const std::string panel = "GameScene/UI Root/StageSelectMapUI/StageSelect";
    const std::string popup = "GameScene/UI Root/PopUpUI/TextPopup21000";
    const fs::path firstScript = storage / "first.input";
    ASSERT_TRUE(engine::files::writeAtomic(
        firstScript, "waitfor " + panel + "/ButtonStart 60\ntap " + panel + "/ButtonStart\n" + tapThroughOpeningScene() +
                         "waitfor GameScene/UI Root/BattleUI/BattleResult5100/Victory 300\nquit\n"));
    std::string out = tests::runMorvane(storage, "--launch 111001 --frames 20000 --input " + firstScript.string());
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log();
    ASSERT_EQ(storyClears(storage, 111001), 1) << log();
    const auto stored = saveFiles(storage);
    ASSERT_TRUE(stored.count("UserInfo.dat") && stored.count("MorvaneInfo.dat") && stored.count("HeroInfo.dat"));

    // The stage is cleared now, so no opening cut-scene plays; the log goes to the output (a pipe).
    const fs::path fullScript = storage / "full.input";
    ASSERT_TRUE(engine::files::writeAtomic(
        fullScript, "waitfor " + panel + "/ButtonStart 60\ntap " + panel + "/ButtonStart\n"
                    "waitfor " + popup + "/TextPopupButton3 300\nwait 30\n"
                    "tap " + popup + "/TextPopupButton3\nwaitscene 11010002 60\nwait 30\nquit\n"));
    {
        FullDisk full;
        out = tests::runMorvane(storage, "--log /dev/stderr --launch 111001 --frames 20000 --input " + fullScript.string());
    }
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    expectInOrder(out, {"stage launch: stage 111001 started", "battle end: stageEnd at",
                        "a save file could not be written; the change is undone",
                        "battle result: user/morvane/stage/result/ gave no result", "BlackScreenLoad 168 11010002"});
    EXPECT_EQ(out.find("battle result: stage 111001 cleared 2 time(s)"), std::string::npos) << out;
    EXPECT_EQ(out.find("result screen: Victory opens"), std::string::npos) << out;
    EXPECT_TRUE(saveFiles(storage) == stored) << "the full disk changed a save file";
    for (const auto& e : fs::directory_iterator(storage))
        EXPECT_NE(e.path().filename().string().rfind(".", 0), 0u) << "a temporary file is left: " << e.path();

    const fs::path againScript = storage / "again.input";
    ASSERT_TRUE(engine::files::writeAtomic(
        againScript, "waitfor " + panel + "/ButtonStart 60\ntap " + panel + "/ButtonStart\n"
                     "waitfor GameScene/UI Root/BattleUI/BattleResult5100/Victory 300\nquit\n"));
    out = tests::runMorvane(storage, "--launch 111001 --frames 20000 --input " + againScript.string());
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log();
    EXPECT_NE(log().find("battle result: stage 111001 cleared 2 time(s)"), std::string::npos) << log();
    EXPECT_EQ(storyClears(storage, 111001), 2);
    // Each run starts the key stream over: the clears' reward items still get keys of their own.
    auto items = engine::parseJson(engine::files::read(storage / "ItemInfo.dat").value_or(""));
    ASSERT_TRUE(items && items->is_array());
    std::set<std::string> keys;
    for (const auto& item : *items) keys.insert(item.value("i_key", std::string()));
    EXPECT_EQ(keys.size(), items->size()) << items->dump();
}
