// The result posting after the last round: the route by the started stage's sheet (a raid posts
// the story route), "c_time" truncated, the clear count by kind, the reply handed unchanged to the
// victory screen in the frame of `end`; a short reply of any kind books nothing and its dialog
// leads home; a plunder map posts nothing.
#include "HudFixture.h"
#include "battle/BattleStage.h"
#include "battle_hud/BattleResult.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "server/StageClearResult.h"
#include "shell/Dominion.h"
#include "shell/Mission.h"
#include "shell/MorVane.h"
#include "shell/PublicPopup.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "shell/TributeStage.h"
#include "shell/UserInfo.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battle_hud::BattleResult;
using Form = shell::ServerLink::Form;

// What the server answers for a won battle: gold, no drop, one hero's experience.
std::string clearReply() {
    server::StageClearResult result(150, "", -1, -1, 20, 1, -1);
    // The two entries share the last value, 25, and differ in the middle one, 40 against 0, so the
    // reply covers a hero with and one without that amount.
    result.herosExp.emplace_back(1, 40, 25);
    result.herosExp.emplace_back(2, 0, 25);
    return result.render();
}

// Puts user records behind the HUD so that a posting has something to book on. The members share
// ownership with the lists in `info`, which lets a test read a clear count directly after end().
class Posting : public ::testing::Test, public tests::HudFixture {
protected:
    void SetUp() override {
        // Realm 1 (index 1) holds the started territory 2, with story stage 111001 and mission 3001.
        info->morvaneData = {std::make_shared<shell::MorVane>(), std::make_shared<shell::MorVane>()};
        auto territory = std::make_shared<shell::Dominion>();
        story = std::make_shared<shell::Stage>();
        story->stageIndex = "111001";
        mission = std::make_shared<shell::Mission>();
        mission->stageIndex = "3001";
        // The story stage sits behind a blank one, so it has to be found by its stageIndex; taking
        // the first entry would book on the wrong record.
        territory->morvaneStageList = {std::make_shared<shell::Stage>(), story};
        territory->missionStageList = {mission};
        // Realms are used as an index and territories count from 1: the launch's realm 1 is
        // morvaneData[1], and its territory 2 is dominionList[1].
        info->morvaneData[1]->dominionList = {std::make_shared<shell::Dominion>(), territory};
        tribute = std::make_shared<shell::TributeStage>();
        tribute->tributeIndex = 5001;
        info->tributes = {tribute};
        shell::StageSelectMapUI::CurSelectMorvneIndex = 1;
        launch("morvanestagesetup", "111001");
    }
    // A launch in territory 2 of realm 1 with every index of the start forms, on round 1.
    void launch(const char* sheet, const char* stage, bool raid = false) {
        // Starts from launchOf, which supplies the single round "1001", and overrides the place
        // and the form.
        worldmap::Launch l = launchOf(sheet, stage);
        l.realm = 1;
        l.territory = 2;
        // Replaces the form from launchOf, so "s_idx" stays 111001 even when `stage` is 3001 or
        // 5001. The expected forms below therefore show 111001 for each kind, while the booking
        // goes by the stage name.
        l.form = {{"k_idx", "2"}, {"d_idx", "12012002"}, {"s_idx", "111001"}, {"m_idx", "7"}};
        l.raid = raid;
        // The raid mark is kept in two places, the launch and the manager. Both are set on each
        // call, so a launch without a raid also clears an earlier mark.
        worldmap::Raid_Mgr::_Instance().setRaid(raid);
        worldmap::StageSelect::handOver(l);
        // Set after the hand-over, which gives the HUD its rounds. With one round in the list,
        // round 1 is the last, so end() closes the battle.
        hud->curRound = 1;
    }
    BattleResult* screen() { return BattleResult::My(); }
    // Needs the HUD, the result screen and the panel all active, since active() looks at the whole
    // chain of parents.
    bool victoryShown() { return active("UI Root/BattleUI/BattleResult5100/Victory"); }

    std::shared_ptr<shell::Stage> story;
    std::shared_ptr<shell::Mission> mission;
    std::shared_ptr<shell::TributeStage> tribute;
};

// One row per kind of battle: sheet, raid, stage and seconds are the input, path and form are the
// request expected from it, and the three counts are what each record must hold afterwards.
struct PostCase {
    const char* name;
    const char* sheet;
    bool raid;
    const char* stage;
    float seconds;
    const char* path;
    Form form;
    int storyCount;
    int tributeCount;
    int missionCount;
};

class PostByKind : public Posting, public ::testing::WithParamInterface<PostCase> {};

TEST_P(PostByKind, RoutesBooksAndHandsTheReplyOverInTheFrameOfTheEnd) {
    const PostCase& c = GetParam();
    // Replaces the story launch that SetUp made, so each row starts from its own kind.
    launch(c.sheet, c.stage, c.raid);
    hud->curSeconds = c.seconds;
    reply() = clearReply();

    // No loop step follows before the checks, so the posting, the booking and the opening of the
    // screen must all happen inside this call.
    hud->end();

    // An assert and not an expect, because the lines below index the first request and can't run
    // on an empty list.
    ASSERT_EQ(sent().size(), 1u) << c.name;
    EXPECT_EQ(sent()[0].path, c.path) << c.name;
    EXPECT_EQ(sent()[0].method, shell::ServerLink::Method::PUT) << c.name;
    EXPECT_EQ(sent()[0].form, c.form) << c.name;
    EXPECT_EQ(story->stageClearCount, c.storyCount) << c.name;
    EXPECT_EQ(tribute->tributeClearCount, c.tributeCount) << c.name;
    EXPECT_EQ(mission->stageClearCount, c.missionCount) << c.name;
    EXPECT_TRUE(hud->gameObject()->activeSelf());
    ASSERT_NE(screen(), nullptr);
    // Compares the whole text, so a reply that was parsed and rendered again with any difference
    // would fail.
    EXPECT_EQ(screen()->reply, reply()) << c.name;
    EXPECT_EQ(screen()->type, battle::ResultType::Victory);
    EXPECT_TRUE(victoryShown()) << c.name;
}

// The times show truncation, not rounding: 83.9 posts "83", 59.99 posts "59" and 0.4 posts "0".
// The raid row names story stage 111001 and uses the story route, yet its story count stays 0.
// Tribute 5002 has no record, so it posts without booking. Each route also picks its own form
// fields: the story takes "k_idx" and "d_idx", the mission "k_idx" and "m_idx", the tribute
// neither pair.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PostByKind,
    ::testing::Values(
        PostCase{"story", "morvanestagesetup", false, "111001", 83.9f, "user/morvane/stage/result/",
                 Form{{"k_idx", "2"}, {"d_idx", "12012002"}, {"s_idx", "111001"}, {"c_time", "83"}}, 1, 0, 0},
        PostCase{"raid", "missionstagesetup", true, "111001", 0.4f, "user/morvane/stage/result/",
                 Form{{"k_idx", "2"}, {"d_idx", "12012002"}, {"s_idx", "111001"}, {"c_time", "0"}}, 0, 0, 0},
        PostCase{"tribute", "tributestagesetup", false, "5001", 0.4f, "user/morvane/tribute/result/",
                 Form{{"s_idx", "111001"}, {"c_time", "0"}}, 0, 1, 0},
        PostCase{"tribute without a record", "tributestagesetup", false, "5002", 59.99f, "user/morvane/tribute/result/",
                 Form{{"s_idx", "111001"}, {"c_time", "59"}}, 0, 0, 0},
        PostCase{"mission", "missionstagesetup", false, "3001", 120.0f, "user/morvane/mission/result/",
                 Form{{"k_idx", "2"}, {"m_idx", "7"}, {"s_idx", "111001"}, {"c_time", "120"}}, 0, 0, 1}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "tribute
        // without a record" becomes "tribute_without_a_record".
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// No expected values are listed, because each of these rows must end the same way.
struct ShortCase {
    const char* sheet;
    bool raid;
    const char* stage;
    const char* reply;
};

class ShortReply : public Posting, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortReply, BooksNothingShowsTheFailureAndItsOkLeadsHome) {
    const ShortCase& c = GetParam();
    launch(c.sheet, c.stage, c.raid);
    reply() = c.reply;

    hud->end();

    // The request does go out; it is only the answer that stops the booking.
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(story->stageClearCount, 0);
    EXPECT_EQ(tribute->tributeClearCount, 0);
    EXPECT_EQ(mission->stageClearCount, 0);
    // The result screen itself stays off, not just its victory panel, and the shared dialog opens
    // in its place.
    EXPECT_FALSE(active("UI Root/BattleUI/BattleResult5100"));
    EXPECT_TRUE(active("UI Root/PopUpUI/TextPopup21000/TextPopupButton3"));
    engine::Transform* text = root->transform()->find("UI Root/PopUpUI/TextPopup21000/Label");
    EXPECT_EQ(text->gameObject()->getComponent<engine::ui::Label>()->text(), "통신 실패");
    // Going home must wait for the button: no such log line before the press, exactly one after
    // it. HomeMap comes from the territory row 99010002 that the fixture gives the player.
    EXPECT_EQ(engine::log::capturedCount("home to"), 0u);
    engine::Transform* ok = root->transform()->find("UI Root/PopUpUI/TextPopup21000/TextPopupButton3");
    // Calls the handler directly with the button's object, so no touch input or loop step is
    // needed.
    shell::PublicPopup::My()->popupButtonEvent(ok->gameObject());
    EXPECT_EQ(engine::log::capturedCount("home to HomeMap"), 1u);
    // The third row starts as a raid, so for that one this shows that the way home also clears the
    // raid mark.
    EXPECT_FALSE(worldmap::Raid_Mgr::_Instance().Raid());
}

// The replies have length 0 or 1. Together with the test of "{}" below, they fix the limit: two
// characters are enough to count as a result.
INSTANTIATE_TEST_SUITE_P(Faults, ShortReply,
                         ::testing::Values(ShortCase{"morvanestagesetup", false, "111001", ""},
                                           ShortCase{"morvanestagesetup", false, "111001", "0"},
                                           ShortCase{"missionstagesetup", true, "111001", "0"},
                                           ShortCase{"tributestagesetup", false, "5001", ""},
                                           ShortCase{"missionstagesetup", false, "3001", "0"}));

// The boundary case for the reply length: an empty object books the clear and reaches the screen
// as it is.
TEST_F(Posting, ATwoCharacterReplyIsAResult) {
    reply() = "{}";
    hud->end();
    EXPECT_EQ(story->stageClearCount, 1);
    EXPECT_EQ(screen()->reply, "{}");
}

TEST_F(Posting, APlunderMapPostsNothingAndOpensThePlunderVictory) {
    engine::GameObject* map = loop.create("BattleMapRoot");
    // Kept off while the component is added and marked, so the flag is already set when the map
    // becomes active.
    map->setActive(false);
    map->addComponent<battle::BattleStage>()->isPlunderMap = true;
    map->setActive(true);
    // The HUD is hidden before the end; as the panel must be active in the hierarchy afterwards,
    // end() has to turn the HUD back on.
    hud->gameObject()->setActive(false);

    hud->end();

    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(story->stageClearCount, 0);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->type, battle::ResultType::PillageVictory);
    EXPECT_TRUE(active("UI Root/BattleUI/BattleResult5100/PillageVictory"));
    // Only the plunder panel may open, so the two victory panels exclude each other here.
    EXPECT_FALSE(victoryShown());
}

// The missing record costs only the booking: it is logged once, and the victory still opens.
TEST_F(Posting, AStoryStageWithoutARecordStillOpensItsVictory) {
    launch("morvanestagesetup", "119999");
    reply() = clearReply();
    hud->end();
    EXPECT_EQ(story->stageClearCount, 0);
    EXPECT_EQ(engine::log::capturedCount("no stage record 119999"), 1u);
    EXPECT_TRUE(victoryShown());
}

}  // namespace
