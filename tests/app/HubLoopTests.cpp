// The hub on the demo content in the game loop: shown by the home scene with the player's labels
// and the open event's countdown, and the review reward played by leaving the app twice.
#include "support/DemoRoad.h"
#include "engine/World.h"
#include "support/ScriptPlay.h"
#include "engine/ui/Label.h"
#include "shell/LevelLoader.h"
#include "tutorials/TutorialManager.h"

#include <algorithm>

namespace {

struct HubLoop : testsupport::DemoRoad {
    void play(const std::string& text) { ASSERT_TRUE(testsupport::playScript(loop, text)); }
    std::string text(const std::string& path) { return under(path)->getComponent<engine::ui::Label>()->text(); }
    bool sent(const std::string& line) { return std::find(asked.begin(), asked.end(), line) != asked.end(); }
};

}  // namespace

TEST_F(HubLoop, TheHomeShowsTheHubAndTwoReturnsGrantTheReviewRewardThroughTheServer) {
    auto& user = *shell::UserData::userInfo;
    user.myTerritoryIndex = "99010001";
    user.player_name = "Mira";
    user.fameRatings = 42;
    user.tutorialListInfo = {"36000"};
    user.resourcesSet(shell::ResourcesName::diamond, 1);
    tutorials::TutorialManager::My()->curTutorialName = tutorials::TutorialManager::kEnd;  // every tutorial done
    shell::LevelLoader::My()->LoadLevel("11010002");
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 20));
    loop.step(10);
    ASSERT_TRUE(under("UI Root/MainUI")->activeSelf());
    EXPECT_EQ(text("UI Root/MainUI/Sprite/User_Info/Anchor_TopLeft/UserInfo/NickName"), "Mira");
    EXPECT_EQ(text("UI Root/MainUI/Sprite/User_Info/Anchor_TopLeft/UserInfo/Fame"), "42");
    // The demo's first event is open around the demo date; its countdown reads hours and minutes.
    ASSERT_TRUE(under("UI Root/MainUI/Sprite/temp/Button_EventGacha")->activeSelf());
    EXPECT_EQ(text("UI Root/MainUI/Sprite/temp/Button_EventGacha/Time").size(), 5u);

    asked.clear();
    play("pause\nwait 2s\nresume\n");
    EXPECT_FALSE(user.isReview);
    EXPECT_TRUE(asked.empty());
    play("pause\nwait 1s\nresume\n");
    EXPECT_TRUE(sent("user/charge/package honor=0 diamond=10 gold=0")) << ::testing::PrintToString(asked);
    EXPECT_TRUE(sent("user/tutorial/update/ index=159999")) << ::testing::PrintToString(asked);
    EXPECT_EQ(user.resourcesGet(shell::ResourcesName::diamond), 11);
    EXPECT_TRUE(user.isReview);
    EXPECT_EQ(text("UI Root/PopUpUI/TextPopup21000/Label"), "참여해 주셔서 감사합니다!!");
    asked.clear();
    play("pause\nwait 6s\nresume\n");
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(user.resourcesGet(shell::ResourcesName::diamond), 11);
}
