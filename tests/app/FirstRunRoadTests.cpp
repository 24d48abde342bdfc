// A new player's first run through the binary and a scripted input: the game-services login, the
// game load, the prologue, the typed nickname, the opening story, the terms and the questionnaire, the opening movie
// and the scripted tutorial battle, up to the first-play chain's scene; then the save files.
#include "BinaryRun.h"
#include "MainRoad.h"
#include "TutorialBattleScript.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/JsonText.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string run(const fs::path& storage, const std::string& args) { return tests::runMorvane(storage, args); }


struct FirstRunRoad : ::testing::Test {
    fs::path storage = fs::temp_directory_path() / ("morvane-first-run-" + std::to_string(::getpid()));
    FirstRunRoad() { fs::remove_all(storage); }
    ~FirstRunRoad() override { fs::remove_all(storage); }
    engine::Json file(const char* name) {
        auto parsed = engine::parseJson(engine::files::read(storage / name).value_or(""));
        return parsed ? *parsed : engine::Json();
    }
};

}  // namespace

TEST_F(FirstRunRoad, ANewPlayerPassesTheOpeningMovieAndTheTutorialBattleWithANicknameAndAFollower) {
    ASSERT_NE(run(storage, "--until-scene LoginScene --frames 1000").find("status 0"), std::string::npos);
    const size_t followersBefore = file("FollowerInfo.dat").size();

    const std::string heroes = engine::files::read(storage / "HeroInfo.dat").value_or("");
    ASSERT_TRUE(engine::files::writeAtomic(storage / "first-run.input", tests::mainroad::firstRunScript() + tests::tutorialBattleScript()));
    std::string out = run(storage, "--input " + (storage / "first-run.input").string() +
                                       " --until-scene TutorialFirstPlay --frames 19000");
    const std::string log = engine::files::read(storage / "morvane.log").value_or("");
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log;

    engine::Json user = file("UserInfo.dat");
    EXPECT_EQ(user.value("nickname", ""), "미라");
    std::vector<int> steps;
    for (const auto& id : user["tutorialInfos"]) steps.push_back(id.get<int>());
    for (int id : {30000, 60000, 90000, 110000, 120000, 130000})
        EXPECT_NE(std::find(steps.begin(), steps.end(), id), steps.end()) << id << " in " << user["tutorialInfos"].dump();
    EXPECT_EQ(file("FollowerInfo.dat").size(), followersBefore + 1) << file("FollowerInfo.dat").dump();
    // The tutorial battle's borrowed party never reached the server's files.
    EXPECT_EQ(engine::files::read(storage / "HeroInfo.dat").value_or(""), heroes);
    EXPECT_NE(log.find("scene 'Tutorial_001' loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("cutscene Tutorial_001 row 20"), std::string::npos) << "the opening story played to its last row";
    EXPECT_NE(log.find("scene 'OpeningMovie' loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("tutorial battle: the closing scene is over"), std::string::npos) << log;
}

// The same road answering the opening-movie prompt Yes: the video's link is opened (logged, not
// launched) and the step still ends into the tutorial battle.
TEST_F(FirstRunRoad, TheOpeningMoviePromptAnsweredYesOpensTheVideoLink) {
    std::string script = tests::mainroad::firstRunScript();
    const std::string no = "tap GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton2";
    const size_t at = script.find(no);
    ASSERT_NE(at, std::string::npos);
    script.replace(at, no.size(), "tap GameScene/UI Root/PopUpUI/TextPopup21000/TextPopupButton1");
    fs::create_directories(storage);
    ASSERT_TRUE(engine::files::writeAtomic(storage / "yes.input", script));
    const std::string out =
        run(storage, "--input " + (storage / "yes.input").string() + " --until-scene TutorialBattleScene --frames 12000");
    const std::string log = engine::files::read(storage / "morvane.log").value_or("");
    ASSERT_NE(out.find("status 0"), std::string::npos) << out << log;
    EXPECT_NE(log.find("open link https://morvane.example.com/opening-video (not launched"), std::string::npos) << log;
    EXPECT_NE(log.find("endTutorial: tutorial 120000 recorded"), std::string::npos) << log;
    EXPECT_GT(log.find("open link https://morvane.example.com/opening-video"), log.find("scene 'OpeningMovie' loaded"))
        << "the link opens in the prompt's scene";
}
