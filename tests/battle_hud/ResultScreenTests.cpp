// The result screen: the star rating, the buttons' stage rule, the time label's two forms and
// the touch guard as tables; then the screen on a small result tree: the victory's data and
// opening, the rating and medal by sheet, the tribute's star, the count-up labels, the hero
// panels' experience, the boxes and their reward, the result buttons, the replay's start, the
// next stage, the reload failure and the plunder panels.
#include "HudFixture.h"
#include "battle_hud/BattleResult.h"
#include "battle_hud/HpBar.h"
#include "battle_hud/BattleUIParent.h"
#include "battle_hud/ResultCharInfo.h"
#include "battle_hud/ResultLabel.h"
#include "engine/tween/Tween.h"
#include "battle_hud/ResultResLabel.h"
#include "battle_hud/ResultTimeLabel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchArea.h"
#include "server/StageClearResult.h"
#include "shell/Item.h"
#include "shell/Monster.h"
#include "shell/SheetFixture.h"
#include "shell/SoundPlayEvent.h"
#include "shell/TributeStage.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/UserSaveData.h"
#include "tutorials/CharRoomTutorialControll.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"
#include "shell/StageSelectMapUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battle::ResultType;
using battle_hud::BattleResult;
using worldmap::StageSelect;

// ---- tables ----------------------------------------------------------------------------------

struct StarCase {
    // Play time in seconds, held against the two limits below; a time equal to a limit still
    // counts as within it.
    float t;
    int time1, time2;
    int stars;
    const char* title;
};

// Both limits matter for the best rating. With limits 100 and 70 a time of 80 is within the first
// but over the second, and gets one star, so the second limit must not be skipped once the first
// is met.
TEST(ResultRating, StarsAndTitleByPlayTime) {
    const StarCase cases[] = {
        {60.0f, 60, 90, 3, "압도적 대승!!!"},   // equal to itime1 keeps the best
        {60.01f, 60, 90, 2, "완벽한 승리!!"},   // a hundredth above
        {90.0f, 60, 90, 2, "완벽한 승리!!"},
        {90.5f, 60, 90, 1, "평범한 승리!"},
        {80.0f, 100, 70, 1, "평범한 승리!"},    // above itime2 while not above itime1
        {0.0f, 0, 0, 3, "압도적 대승!!!"},
    };
    for (const StarCase& c : cases) {
        const BattleResult::Rating r = BattleResult::rate(c.t, c.time1, c.time2);
        EXPECT_EQ(r.stars, c.stars) << c.t << " " << c.time1 << " " << c.time2;
        EXPECT_STREQ(r.title, c.title) << c.t;
    }
}

// One stage with the state that decides about its buttons: the tutorials already in the user's
// list and whether the hero room tutorial is running.
struct ButtonCase {
    const char* stage;
    std::vector<std::string> tutorials;
    bool heroRoomChain;
    bool possible;
};

// Stage 111010 waits for tutorial 210001 and 111040 for 220001; holding the other one does not
// help, as the third row shows. Stages such as 111060 and 111075 stay closed, 111060 even with
// both tutorials held. The hero room flag closes 111001, which is otherwise open, and 111061 shows
// that the neighbour of a closed stage is not caught with it.
TEST(ResultButtons, WhichStagesMayShowTheResultButtons) {
    const ButtonCase cases[] = {
        {"111010", {}, false, false},
        {"111010", {"210001"}, false, true},
        {"111040", {"210001"}, false, false},
        {"111040", {"220001"}, false, true},
        {"111060", {"210001", "220001"}, false, false},
        {"111075", {}, false, false},
        {"111100", {}, false, false},
        {"111120", {}, false, false},
        {"111140", {}, false, false},
        {"111160", {}, false, false},
        {"111180", {}, false, false},
        {"111200", {}, false, false},
        {"111220", {}, false, false},
        {"111240", {}, false, false},
        {"111001", {}, true, false},
        {"111001", {}, false, true},
        {"111061", {}, false, true},
    };
    auto info = shell::UserInfo::Create();
    // CheckResultButtonPossible takes only the stage, so the tutorials reach it through this
    // static and the hero room flag through another.
    shell::UserData::userInfo = info;
    for (const ButtonCase& c : cases) {
        info->tutorialListInfo = c.tutorials;
        tutorials::CharRoomTutorialControll::isCharRoomTutorial = c.heroRoomChain;
        EXPECT_EQ(BattleResult::CheckResultButtonPossible(c.stage), c.possible) << c.stage << " " << c.heroRoomChain;
    }
    // Both statics outlive the test, and a flag left on would close the buttons for whatever runs
    // next.
    tutorials::CharRoomTutorialControll::isCharRoomTutorial = false;
    shell::UserData::userInfo = nullptr;
}

// The object's name picks the form. "time" gives the plain total, so 83 stays 83 seconds and is
// not split into minutes; "clock" splits it, so 3725 = 1 x 3600 + 2 x 60 + 5 reads 01:02:05, each
// part padded to two digits.
TEST(ResultTimeLabel, TheTwoForms) {
    const struct {
        const char* object;
        int seconds;
        const char* text;
    } cases[] = {
        {"time", 83, "플레이시간 : 83초"},
        {"time", 0, "플레이시간 : 0초"},
        {"clock", 3725, "01:02:05"},
        {"clock", 59, "00:00:59"},
        {"clock", 36000, "10:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(battle_hud::ResultTimeLabel::timeText(c.object, c.seconds), c.text) << c.object;
}

// ---- the screen on a small result tree ---------------------------------------------------------

engine::GameObject* at(engine::TestLoop& loop, engine::GameObject* under, const std::string& path) {
    return tests::makePath(loop, path, under);
}

// A clip with a name and a length but no curves: the tests look at which clip was chosen, not at
// what it moves.
engine::AnimationClip clip(const std::string& name) {
    engine::AnimationClip c;
    c.name = name;
    c.length = 0.2f;
    return c;
}

// Builds the part of the result tree that the screen looks up by path, fills the sheets it rates
// against and hands over a story launch. The tests then drive the screen with replies, taps and
// frames, and read its state back from labels, active flags and the default clip.
class ResultScreen : public ::testing::Test, public tests::HudFixture {
protected:
    // The order counts: tree, sheets and launch are all in place before show() is called at the
    // end, so the screen never meets a half-built tree.
    void SetUp() override {
        result = hud->transform()->find("BattleResult5100")->gameObject();
        engine::GameObject* victory = at(loop, result, "Victory");
        auto* animation = victory->addComponent<engine::Animation>();
        for (const char* c : {"01", "02", "03", "04", "05"}) animation->addClip(clip(c), c);
        for (const char* l : {"PointG", "PointF", "PointST", "PointSK"}) {
            engine::GameObject* g = at(loop, victory, std::string("ResourcesLabel/") + l);
            g->addComponent<engine::ui::Label>();
            g->addComponent<battle_hud::ResultResLabel>();
        }
        at(loop, victory, "ResourcesLabel/Label")->addComponent<engine::ui::Label>();
        // Starts hidden so that a raid has to show it; the medal's Order object below starts
        // hidden for the same reason.
        at(loop, victory, "ResourcesLabel/Clan_Label18")->setActive(false);
        at(loop, victory, "Order/Icon")->addComponent<engine::ui::Sprite>();
        at(loop, victory, "Order")->setActive(false);
        // Off from the start: the screen itself has to turn the collider on when the hero view
        // comes.
        at(loop, victory, "TouchCollider")->addComponent<engine::ui::TouchArea>()->setEnabled(false);
        at(loop, victory, "Title/StarPos")->addComponent<engine::Animation>();
        // Hidden at first, so a panel found active after an opening was shown by that opening.
        for (const char* panel : {"Defeat", "PillageVictory", "PillageDefeat"}) at(loop, result, panel)->setActive(false);
        at(loop, result, "PillageDefeat/LabelSet/Res1/Label")->addComponent<engine::ui::Label>();
        engine::GameObject* pillage = at(loop, result, "PillageVictory");
        auto* pillageClips = pillage->addComponent<engine::Animation>();
        for (const char* c : {"Victory1", "Victory2", "Victory3", "Victory4"}) pillageClips->addClip(clip(c), c);
        for (const char* l : {"PointG", "PointF", "PointP"}) {
            engine::GameObject* g = at(loop, pillage, std::string("LabelSet/") + l);
            g->addComponent<engine::ui::Label>();
            g->addComponent<battle_hud::ResultResLabel>();
        }
        engine::GameObject* popup = root->transform()->find("UI Root/PopUpUI")->gameObject();
        for (const char* b : {"Button1", "Button2", "Button3", "Popup_label23", "Popup_label24"})
            at(loop, popup, std::string("ResultButton/") + b);
        at(loop, popup, "ResultButton")->setActive(false);

        auto& store = *shell::AutoXmlParser::Instance;
        // Up to 60 s earns three stars and up to 90 s two. The medal indexes differ in length on
        // purpose: eight characters name a medal, six do not.
        store.xmlData["morvanestagesetup"] = shelltest::sheetOf({"istageindex", "imedalindex", "itime1", "itime2"},
            {{"111001", "91100101", "60", "90"}, {"111002", "911002", "60", "90"}});
        // Tributes are keyed by "imissionindex" instead of "istageindex" and have tighter limits,
        // 30 and 40, so a rating tells which sheet was read.
        store.xmlData["tributestagesetup"] = shelltest::sheetOf({"imissionindex", "imedalindex", "itime1", "itime2"},
            {{"511001", "-1", "30", "40"}});
        store.xmlData["medalofhonor"] = shelltest::sheetOf({"idataindex", "iiconindex"}, {{"91100101", "Medal_07"}});
        // The league follows from the fame: 1500 is past the second row's minimum of 1000, so that
        // row's gold of 800 applies.
        store.xmlData["plunder"] = shelltest::sheetOf({"ileague", "ifamemin", "igold"}, {{"1", "0", "300"}, {"2", "1000", "800"}});
        StageSelect::handOver(launchOf(StageSelect::kStorySheet, "111001"));
        show();
    }
    void TearDown() override {
        // A static that a new medal turns on; cleared here so that it does not leak into the next
        // test.
        shell::SoundPlayEvent::isMedal = false;
    }

    BattleResult* screen() { return BattleResult::My(); }
    std::string text(const std::string& path) {
        engine::Transform* t = result->transform()->find(path);
        auto* l = t ? t->gameObject()->getComponent<engine::ui::Label>() : nullptr;
        return l ? l->text() : "<none>";
    }
    // The victory's default clip serves as the marker of how far the screen has come: "01" on
    // opening, "02" for the boxes, then one clip for the opened box.
    std::string defaultClip() { return result->transform()->find("Victory")->gameObject()->getComponent<engine::Animation>()->defaultClip; }
    bool colliderOn() { return result->transform()->find("Victory/TouchCollider")->gameObject()->getComponent<engine::ui::TouchArea>()->enabled(); }
    // The victory through its hero view and tap to the three boxes, then box `box` opened and its
    // popup 1.9 s later.
    void openBox(int box) {
        // The waits sit just past the screen's own delays: the hero view comes at 4.5 s, the box
        // clip within 1.4 s of the tap and the popup 1.8 s after the box. Shortening one makes the
        // following touch come too early and do nothing.
        run(4.6);
        screen()->touchChack();
        run(1.4);
        later();
        if (box == 1) screen()->itmeOpen1();
        else if (box == 2) screen()->itmeOpen2();
        else screen()->itmeOpen3();
        run(1.9);
    }
    // A touch 0.5 s after the last one, past the guard.
    void later() { run(0.5); }
    // That many seconds of 60 frames each.
    void run(double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }

    // Renders the reply through the server's own type, so the screen reads the real format. The
    // positional numbers come back in the labels: 150 in PointG, 2 in PointSK, 20 in PointF and 3
    // in PointST. Of a hero's three numbers the first is the hero's index and the last the
    // experience gained; the 40 in between must not end up in the screen's map.
    static std::string victoryReply(int rewardIndex, const std::string& rewardKey) {
        server::StageClearResult r(150, rewardKey, 2, rewardIndex, 20, -1, 3);
        r.herosExp.emplace_back(0, 0, 35);
        r.herosExp.emplace_back(1, 40, 25);
        return r.render();
    }
    // The defaults make a drop. Passing -1 with an empty key makes a victory without one.
    void openVictory(int rewardIndex = 99021003, const std::string& key = "item:7") {
        screen()->openVictory(victoryReply(rewardIndex, key));
    }

    engine::GameObject* result = nullptr;
};

TEST_F(ResultScreen, TheVictoryTakesTheReplyAndOpens) {
    // 75 s lies between the limits 60 and 90, which gives the two-star title and star clip "02"
    // checked further down. The running timer and the time scale of 1.7 are there so that stopping
    // and resetting them can be seen.
    hud->curSeconds = 75;
    hud->timerStart();
    loop.world().clock().setTimeScale(1.7);
    openVictory();
    BattleResult* s = screen();
    EXPECT_EQ(s->exp, (std::map<int, int>{{0, 35}, {1, 25}}));
    EXPECT_EQ(s->expOf(1), 25);
    // A hero the reply does not mention has gained 0, and asking for one is no error.
    EXPECT_EQ(s->expOf(4), 0);
    EXPECT_EQ(s->getRewardIndex, "99021003");
    EXPECT_EQ(s->getRewardKey, "item:7");
    // The labels start one after another, 0.3 s apart, so their delay is checked together with the
    // value.
    struct {
        const char* label;
        int value;
        float delay;
    } const labels[] = {{"PointG", 150, 1.8f}, {"PointF", 20, 2.1f}, {"PointST", 3, 2.4f}, {"PointSK", 2, 2.7f}};
    for (const auto& l : labels) {
        auto* c = result->transform()->find(std::string("Victory/ResourcesLabel/") + l.label)->gameObject()->getComponent<battle_hud::ResultResLabel>();
        EXPECT_EQ(c->value, l.value) << l.label;
        EXPECT_FLOAT_EQ(c->time, l.delay) << l.label;
    }
    EXPECT_TRUE(result->activeSelf());
    EXPECT_TRUE(active("UI Root/BattleUI/BattleResult5100/Victory"));
    EXPECT_EQ(s->typeObject.get(), result->transform()->find("Victory")->gameObject());
    EXPECT_EQ(defaultClip(), "01");
    EXPECT_TRUE(s->isResultPopupEnd);
    EXPECT_EQ(hud->timeState(), battle::TimerState::stop);
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), 1.0);
    EXPECT_EQ(text("Victory/ResourcesLabel/Label"), "완벽한 승리!!");
    EXPECT_EQ(result->transform()->find("Victory/Title/StarPos")->gameObject()->getComponent<engine::Animation>()->defaultClip, "02");

    // The hero view comes 4.5 s after opening.
    run(4.4);
    EXPECT_FALSE(s->isCharView);
    EXPECT_FALSE(colliderOn());
    run(0.2);
    EXPECT_TRUE(s->isCharView);
    EXPECT_TRUE(colliderOn());
}

TEST_F(ResultScreen, ASecondOpeningOnlyStopsTheTimerHidesTheBarsAndResetsTheTimeScale) {
    openVictory();
    // Overwrites the title by hand: were the second opening to rate the battle again, this text
    // would be replaced.
    result->transform()->find("Victory/ResourcesLabel/Label")->gameObject()->getComponent<engine::ui::Label>()->setText("kept");
    engine::GameObject* parent = loop.create("BattleUIParent", root->transform()->find("UI Root"));
    parent->addComponent<battle_hud::BattleUIParent>();
    engine::GameObject* bar = loop.create("unitHpGage", parent->transform());
    bar->addComponent<battle_hud::HpBar>();
    loop.step();
    hud->timerStart();
    loop.world().clock().setTimeScale(2.4);
    // Called while the screen is already open. The bars, the timer and the time scale were all set
    // up anew after the first opening, so each change seen below comes from this call.
    screen()->resultOpen();
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(hud->timeState(), battle::TimerState::stop);
    EXPECT_DOUBLE_EQ(loop.world().clock().timeScale(), 1.0);
    EXPECT_EQ(text("Victory/ResourcesLabel/Label"), "kept");
}

TEST_F(ResultScreen, ANewMedalShowsItsIconAndAHeldOneStaysSilent) {
    openVictory();
    auto icon = [&] { return result->transform()->find("Victory/Order/Icon")->gameObject()->getComponent<engine::ui::Sprite>()->spriteName(); };
    EXPECT_EQ(icon(), "Medal_07");
    EXPECT_TRUE(shell::SoundPlayEvent::isMedal);
    // Closing first is needed, because an opening on top of an open screen would leave the medal
    // untouched.
    screen()->close();

    // The user now holds the medal of stage 111001. The icon has to be emptied and the flag
    // lowered, as both still carry the first opening's values.
    info->medalListInfo = {"91100101"};
    openVictory();
    EXPECT_EQ(icon(), "");
    EXPECT_FALSE(shell::SoundPlayEvent::isMedal);
    screen()->close();

    info->medalListInfo.clear();
    relaunch([](worldmap::Launch& l) { l.form = {{"s_idx", "111002"}}; });  // "911002": six characters, no medal
    openVictory();
    EXPECT_EQ(icon(), "");
    EXPECT_FALSE(shell::SoundPlayEvent::isMedal);
}

TEST_F(ResultScreen, TheSheetByKind) {
    // A raid rates against the story sheet and shows its label, whatever the tab.
    relaunch([](worldmap::Launch& l) {
        // The tab is set against the story on purpose: the raid flag alone has to lead to the
        // story sheet.
        l.storyTab = false;
        l.raid = true;
    });
    // 95 s is over the story limit of 90 and gives one star.
    hud->curSeconds = 95;
    openVictory();
    EXPECT_EQ(text("Victory/ResourcesLabel/Label"), "평범한 승리!");
    EXPECT_TRUE(active("UI Root/BattleUI/BattleResult5100/Victory/ResourcesLabel/Clan_Label18"));
    screen()->close();

    // Otherwise the tribute sheet by "imissionindex", its label hidden.
    relaunch([](worldmap::Launch& l) {
        l.raid = false;
        l.form = {{"s_idx", "511001"}};
    });
    // Exactly the tribute's first limit, which still earns the best title.
    hud->curSeconds = 30;
    openVictory();
    EXPECT_EQ(text("Victory/ResourcesLabel/Label"), "압도적 대승!!!");
    EXPECT_FALSE(active("UI Root/BattleUI/BattleResult5100/Victory/ResourcesLabel/Clan_Label18"));
}

TEST_F(ResultScreen, ATributeReplacesItsStarsAndSavesWithOrWithoutARecord) {
    auto tribute = std::make_shared<shell::TributeStage>();
    tribute->tributeIndex = 511001;
    // Starts higher than the new result, which shows that the stars are replaced and not kept at
    // the best.
    tribute->tributeClearStar = 3;
    info->tributes = {tribute};
    hud->stageType = battle::STAGETYPE::TRIBUTE;
    relaunch([](worldmap::Launch& l) {
        l.storyTab = false;
        l.stageName = "511001";
        l.form = {{"s_idx", "511001"}};
    });
    // 35 s is between the tribute limits 30 and 40, so two stars take the place of three.
    hud->curSeconds = 35;
    openVictory();
    EXPECT_EQ(tribute->tributeClearStar, 2);
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(sent().back().path, "user/tribute/save");
    EXPECT_EQ(sent().back().method, shell::ServerLink::Method::PUT);
    // The stars do not travel in the form; the save is a PUT without any fields.
    EXPECT_TRUE(sent().back().form.empty());
    EXPECT_GE(engine::log::capturedCount("BattleResult.cs 309 511001"), 1u);
    screen()->close();

    // With no record to put the stars into, the save must still go out. Clearing the sent requests
    // makes the count of one below belong to this opening alone.
    info->tributes.clear();
    sent().clear();
    openVictory();
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].path, "user/tribute/save");
}

TEST_F(ResultScreen, ACountUpLabelWaitsCountsAndPops) {
    engine::GameObject* g = result->transform()->find("Victory/ResourcesLabel/PointG")->gameObject();
    auto* label = g->getComponent<engine::ui::Label>();
    // The effect is a child that starts hidden; the label has to show it when the pop is over, and
    // not earlier.
    engine::GameObject* effect = loop.create("Effect", g->transform());
    effect->setActive(false);
    g->getComponent<battle_hud::ResultResLabel>()->effect = engine::Ref<engine::GameObject>(effect);
    // A known size to return to after the pop.
    label->setFontSize(28);
    openVictory();  // gold 150 after 2 s + 1.8 s
    EXPECT_EQ(label->text(), "0");
    // 3.75 s is just short of the start at 3.8 s, so the label has not begun to count.
    run(3.75);
    EXPECT_EQ(label->text(), "0");
    run(0.85);  // half way through the 1.6 s count
    // At 4.6 s the count is 0.8 s in, around half of 150. The wide bounds leave room for the frame
    // steps.
    const int mid = std::stoi(label->text());
    EXPECT_GT(mid, 40);
    EXPECT_LT(mid, 110);
    // 5.4 s in total, which is 3.8 s of waiting plus 1.6 s of counting, so the full value must
    // stand.
    run(0.8);
    EXPECT_EQ(label->text(), "150");
    run(0.12);  // the pop grows towards 350
    EXPECT_GT(label->fontSize(), 200);
    EXPECT_FALSE(effect->activeSelf());
    // The pop has ended: the font is back to its own size, and only now does the effect appear.
    run(0.3);
    EXPECT_EQ(label->fontSize(), 28);
    EXPECT_TRUE(effect->activeSelf());
    g->setActive(false);  // hidden, the label hides its effect
    EXPECT_FALSE(effect->activeSelf());
}

// The hero view's tap, the three boxes, the popup 1.8 s after a box, and the way on.
TEST_F(ResultScreen, TheBoxesGiveTheDropAndTheButtonsFollowTheTutorial) {
    // Three slots with the first one taken, so the drop has to pass over it and land in slot 1.
    info->hasItem = std::vector<std::shared_ptr<shell::Item>>(3);
    info->hasItem[0] = std::make_shared<shell::Item>(99021001, "item:1", 0.0f, 0);
    openVictory();
    BattleResult* s = screen();
    s->touchChack();  // before the hero view: nothing
    EXPECT_EQ(defaultClip(), "01");
    run(4.6);
    s->touchChack();
    EXPECT_FALSE(s->isCharView);
    EXPECT_FALSE(colliderOn());
    // The boxes' clip starts between 1.2 and 1.4 s after the tap; until then the victory's first
    // clip stays.
    run(1.2);
    EXPECT_EQ(defaultClip(), "01");
    run(0.2);
    EXPECT_EQ(defaultClip(), "02");
    // The second box plays "04"; the first one plays "03".
    s->itmeOpen2();
    EXPECT_EQ(defaultClip(), "04");
    // The reward is given with the popup and not with the touch: after 1.7 s the slot is still
    // empty, after 1.9 s it is filled.
    run(1.7);
    EXPECT_EQ(info->hasItem[1], nullptr);
    run(0.2);
    ASSERT_NE(info->hasItem[1], nullptr);  // the first free slot, its key registered
    EXPECT_EQ(info->hasItem[1]->dataindex, 99021003);
    // The dictionary maps the reward's key to its slot, so it must agree with the place the item
    // was put in.
    EXPECT_EQ(record->invenItemIndexDic.at("item:7"), 1);
    EXPECT_GE(engine::log::capturedCount("BattleResult.cs 1062 boxPopup b=false getRewardIndex=99021003 getRewardKey=item:7"), 1u);
    // Without tutorial 33000 the buttons stay hidden and the collider leads on.
    EXPECT_FALSE(active("UI Root/PopUpUI/ResultButton"));
    EXPECT_TRUE(colliderOn());
}

TEST_F(ResultScreen, WithTutorial33000TheButtonsShowAndARaidHidesFourOfTheirParts) {
    // Set before the box is opened, since that is when the screen chooses between the buttons and
    // the collider.
    info->tutorialListInfo = {"33000"};
    relaunch([](worldmap::Launch& l) { l.raid = true; });
    openVictory();
    openBox(1);
    EXPECT_TRUE(active("UI Root/PopUpUI/ResultButton"));
    EXPECT_TRUE(active("UI Root/PopUpUI/ResultButton/Button1"));
    for (const char* hidden : {"Button2", "Button3", "Popup_label23", "Popup_label24"})
        EXPECT_FALSE(active(std::string("UI Root/PopUpUI/ResultButton/") + hidden)) << hidden;
    // The buttons now lead on, so the collider must not take taps meant for them.
    EXPECT_FALSE(colliderOn());
}

// The next stage and the way home hide the buttons as they leave (left on, the next dialog opened
// at home or on the map would show them again); a failed reload shows them again for another try.
TEST_F(ResultScreen, AFailedReloadOfTheButtonsWaysOutLeavesThemShown) {
    info->tutorialListInfo = {"33000"};
    openVictory();
    openBox(1);
    engine::GameObject* buttons = root->transform()->find("UI Root/PopUpUI/ResultButton")->gameObject();
    // Without the buttons on show, the checks after a failed reload would prove nothing.
    ASSERT_TRUE(buttons->activeSelf());
    using Way = void (BattleResult::*)();
    // Both ways out run on the same open screen, which works because a failed reload leaves
    // everything in place for another try.
    const struct {
        const char* name;
        Way way;
    } cases[] = {{"next stage", &BattleResult::nextStage}, {"home", &BattleResult::backHome}};
    for (const auto& c : cases) {
        // Needed in each round, since both handlers go through the touch guard and the first one's
        // touch would block the second.
        later();
        reply() = "";  // every reload request fails
        (screen()->*c.way)();
        EXPECT_TRUE(buttons->activeSelf()) << c.name;
        EXPECT_GE(engine::log::capturedCount("the player state did not reload"), 1u) << c.name;
    }
}

// The window hub of the last scene start hides the dialog root; a result without a drop opens no
// popup that would show it again, yet the buttons must be seen and touchable.
TEST_F(ResultScreen, TheButtonsShowWithTheirDialogRootAfterAResultWithoutADrop) {
    info->tutorialListInfo = {"33000"};
    // A child under a hidden parent is not seen even if it is active itself, so showing
    // ResultButton alone would not be enough.
    root->transform()->find("UI Root/PopUpUI")->gameObject()->setActive(false);
    openVictory(-1, "");
    openBox(1);
    EXPECT_TRUE(active("UI Root/PopUpUI/ResultButton"));
    EXPECT_TRUE(active("UI Root/PopUpUI/ResultButton/Button1"));
    EXPECT_FALSE(colliderOn());
}

// A result without a drop gives nothing and shows nothing, and still goes on to the collider.
TEST_F(ResultScreen, AResultWithoutADropGivesNothingAndGoesOn) {
    // Free slots in both inventories: they stay empty for want of a drop and not for want of room.
    info->hasItem = std::vector<std::shared_ptr<shell::Item>>(2);
    info->hasMonster = std::vector<std::shared_ptr<shell::Monster>>(2);
    openVictory(-1, "");
    EXPECT_EQ(screen()->getRewardIndex, "-1");
    openBox(3);
    EXPECT_EQ(info->hasItem[0], nullptr);
    EXPECT_EQ(info->hasMonster[0], nullptr);
    EXPECT_FALSE(active("UI Root/PopUpUI/Item_Popup"));
    EXPECT_EQ(engine::log::capturedCount("missionRewardAdd"), 0u);
    // Tutorial 33000 is not held, so the way on is the collider.
    EXPECT_TRUE(colliderOn());
}

// The title shows the medal 0.7 s after it is shown and shakes the screen 0.18 s later.
TEST_F(ResultScreen, TheTitleRevealsTheMedalAndShakesTheScreen) {
    // The reveal is driven by this component on the title label; the fixture leaves it out, so it
    // is added here before the opening.
    result->transform()->find("Victory/ResourcesLabel/Label")->gameObject()->addComponent<battle_hud::ResultLabel>();
    openVictory();
    engine::GameObject* order = result->transform()->find("Victory/Order")->gameObject();
    // Steps around the two moments, 0.7 s for the medal and 0.88 s for the shake. At 0.65 s there
    // is neither, at 0.75 s the medal alone, and at 0.95 s the shake is running.
    run(0.65);
    EXPECT_FALSE(order->activeSelf());
    EXPECT_EQ(engine::tween::count(result), 0);
    run(0.1);
    EXPECT_TRUE(order->activeSelf());
    EXPECT_EQ(engine::tween::count(result), 0);
    // The shake is a tween on the result object itself; it must be gone a second later.
    run(0.2);
    EXPECT_EQ(engine::tween::count(result), 1);
    run(1.0);
    EXPECT_EQ(engine::tween::count(result), 0);
}

// The gap between two touches and whether the second one counts.
struct GuardCase {
    int64_t afterMillis;
    bool accepted;
};

// The limit itself is still blocked: 450 ms is dropped and 451 ms passes.
TEST_F(ResultScreen, TheTouchGuardDropsTouchesWithin450Milliseconds) {
    const GuardCase cases[] = {{0, false}, {449, false}, {450, false}, {451, true}, {1000, true}};
    for (const GuardCase& c : cases) {
        BattleResult* s = screen();
        // Forgets the last touch, so that the first one of each case is accepted whatever the case
        // before left behind.
        s->touchTime = 0;
        loop.world().clock().setStartMillis(5'000'000);
        EXPECT_TRUE(s->isTouchEnable());
        const int64_t first = s->touchTime;
        loop.world().clock().setStartMillis(5'000'000 + c.afterMillis);
        EXPECT_EQ(s->isTouchEnable(), c.accepted) << c.afterMillis;
        // A dropped touch leaves the stored time alone. If it moved it, steady tapping would keep
        // pushing the limit ahead and no touch would get through.
        EXPECT_EQ(s->touchTime, c.accepted ? first + c.afterMillis : first) << c.afterMillis;
    }
    // One guard for every handler: a box right after an accepted tap plays nothing.
    openVictory();
    run(4.6);
    screen()->touchChack();
    run(1.4);
    // Asking the guard is itself a touch: it stores the time, and the box right after it is
    // dropped, leaving the clip at "02".
    EXPECT_TRUE(screen()->isTouchEnable());
    screen()->itmeOpen1();
    EXPECT_EQ(defaultClip(), "02");
}

// The collider's tap after a box tears down, reloads and leads home; a failed reload says so,
// stays, and the next tap tries again.
TEST_F(ResultScreen, AFailedReloadSaysSoAndTheNextTapTriesAgain) {
    openVictory();
    openBox(1);
    // The box was a touch as well, so the tap home needs its own distance from it.
    later();
    reply() = "";  // every reload request fails
    screen()->touchChack();
    engine::Transform* t = root->transform()->find("UI Root/PopUpUI/TextPopup21000/Label");
    EXPECT_EQ(t->gameObject()->getComponent<engine::ui::Label>()->text(), "통신 실패");
    // Still the opened first box: the screen has neither moved on nor, as the log shows, begun to
    // load another scene.
    EXPECT_EQ(defaultClip(), "03");
    EXPECT_EQ(engine::log::capturedCount("BlackScreenLoad"), 0u);
    later();
    // Counting the requests shows that the second tap is not swallowed by a state the failure left
    // behind.
    const size_t before = sent().size();
    screen()->touchChack();
    EXPECT_GT(sent().size(), before);
}

// The tap home after a raid's box ends the raid, so the next battle is not taken for one.
TEST_F(ResultScreen, TheTapHomeAfterTheBoxEndsARaid) {
    // The raid flag lives in a singleton that survives the battle, which is why leaving has to
    // clear it.
    worldmap::Raid_Mgr::_Instance().setRaid(true);
    openVictory();
    openBox(1);
    later();
    // Opening the box must not end the raid yet; only the tap home does.
    EXPECT_TRUE(worldmap::Raid_Mgr::_Instance().Raid());
    screen()->touchChack();
    EXPECT_FALSE(worldmap::Raid_Mgr::_Instance().Raid());
}

TEST_F(ResultScreen, APlunderDefeatShowsTheLeaguesGoldLossAndNoHeroes) {
    // Falls into the second league, whose gold of 800 is shown with a minus sign.
    info->fameRatings = 1500;
    // A hero is placed on purpose: the absence of model copies below is then due to the defeat and
    // not to an empty formation.
    info->battlePosition = {1, 0, 0, 0, 0, 0, 0, 0, 0};
    screen()->open(ResultType::PillageDefeat);
    EXPECT_TRUE(active("UI Root/BattleUI/BattleResult5100/PillageDefeat"));
    EXPECT_EQ(text("PillageDefeat/LabelSet/Res1/Label"), "-800");
    EXPECT_EQ(engine::log::capturedCount("model copy"), 0u);
}

// The plunder box gives its reward to the first free slot with its key registered.
TEST_F(ResultScreen, ThePlunderBoxPutsItsRewardInTheFirstFreeSlot) {
    info->hasMonster = std::vector<std::shared_ptr<shell::Monster>>(3);
    // The first slot is taken, so the reward belongs in slot 1.
    info->hasMonster[0] = std::make_shared<shell::Monster>(99050010, "flwr:1", 0.0f, 0);
    screen()->openPillageVictory(R"({"gold":100,"honor":5,"score":12,"rewardIndex":99050011,"rewardKey":"flwr:9"})");
    EXPECT_EQ(screen()->type, ResultType::PillageVictory);
    // The plunder view is up after 3.6 s; the tap then leaves it and starts the box.
    run(3.6);
    EXPECT_TRUE(screen()->isPillageVictoryView);
    screen()->pillageTouchChack();
    EXPECT_FALSE(screen()->isPillageVictoryView);
    run(4.6);
    ASSERT_EQ(info->hasMonster.size(), 3u);
    ASSERT_NE(info->hasMonster[1], nullptr);
    EXPECT_EQ(info->hasMonster[1]->dataindex, 99050011);
    EXPECT_EQ(record->invenMonIndexDic.at("flwr:9"), 1);
    // The reward is in its slot before the box counts as open. That flag follows within the next
    // half second, so code waiting for it finds the inventory already filled.
    EXPECT_FALSE(screen()->isPillageBoxOpen);
    run(0.5);
    EXPECT_TRUE(screen()->isPillageBoxOpen);
}

// The replay: the launch's own start with its checks, its start request and its action points.
class Replay : public ResultScreen {
protected:
    void SetUp() override {
        // The base goes first: it builds the tree and the sheets that the lines below add to.
        ResultScreen::SetUp();
        engine::GameObject* panel = at(loop, root, "UI Root/StageSelectMapUI/StageSelect");
        panel->addComponent<StageSelect>();
        panel->setActive(false);
        auto& store = *shell::AutoXmlParser::Instance;
        // The replay's map form takes its indexes from these sheets, "12010001" for the realm and
        // "12011001" for the territory. Stage 111005 in "herodefault" is the one that grants a
        // hero.
        store.xmlData["morvaneinfo"] = shelltest::sheetOf({"imorvaneindex"}, {{"12010001"}});
        store.xmlData["territoryinfo"] = shelltest::sheetOf({"iterritoryindex"}, {{"12011001"}});
        store.xmlData["missionlist"] = shelltest::sheetOf({"imorvanemap"}, {{"12011001"}});
        store.xmlData["herodefault"] = shelltest::sheetOf({"istage"}, {{"111005"}});
        shell::StageSelectMapUI::CurSelectMorvneIndex = 0;
        relaunch([](worldmap::Launch& l) {
            l.realm = 0;
            l.territory = 1;
        });
        // One hero with three action points, placed in the fifth position: the smallest formation
        // that may fight. A test takes away one condition at a time from here.
        info->charList.resize(1);
        info->charList[0].charIndex = 1;
        info->charList[0].actionPoint = 3;
        info->battlePosition = {0, 0, 0, 0, 1, 0, 0, 0, 0};
        // Five free slots in each inventory keep the room check from stopping a start.
        info->hasItem = std::vector<std::shared_ptr<shell::Item>>(5);
        info->hasMonster = std::vector<std::shared_ptr<shell::Monster>>(5);
        hud->setRoundList({"1001"});
        // Round and time are set away from zero so that the reset by a replay can be seen.
        hud->curRound = 1;
        hud->curSeconds = 40;
        screen()->open(ResultType::Defeat);
        later();
    }
    std::string dialog() {
        engine::Transform* t = root->transform()->find("UI Root/PopUpUI/TextPopup21000/Label");
        return t->gameObject()->getComponent<engine::ui::Label>()->text();
    }
    // Finds the first start request, or null if none went out. The pointer leads into sent() and
    // must not be used after that is cleared.
    const tests::SentRequest* startSent() {
        for (auto& r : sent())
            if (r.path.find("/start/") != std::string::npos) return &r;
        return nullptr;
    }
};

// What differs between the kinds of stage: the request's path, the key under which the reply lists
// the round rates, and whether the result screen stays up after the start.
struct ReplayCase {
    const char* sheet;
    const char* stage;
    const char* path;
    const char* rateKey;
    bool screenStays;
};

TEST_F(Replay, EveryAcceptedStartSpendsTheHeroesActionPointsAndResetsTheBattle) {
    const ReplayCase cases[] = {
        {"morvanestagesetup", "111001", "user/morvane/stage/start/", "stageRoundRate", true},
        {"tributestagesetup", "511001", "user/morvane/tribute/start/", "tributeRoundRate", false},
        {"missionstagesetup", "511001", "user/morvane/mission/start/", "missionRoundRate", false},
    };
    for (const ReplayCase& c : cases) {
        // startSent() returns the first match, so a request left from the case before would be
        // taken for this one.
        sent().clear();
        relaunch([&c](worldmap::Launch& l) {
            l.setupSheet = c.sheet;
            l.stageName = c.stage;
        });
        // Each case spends a point, so points and timer are put back to make 3 to 2 hold every
        // time.
        info->charList[0].actionPoint = 3;
        info->charList[0].nextAPTime = 0;
        hud->curRound = 1;
        hud->curSeconds = 40;
        // The tribute start hides the screen, and the mission case after it needs it open again.
        if (!result->activeSelf()) screen()->open(ResultType::Defeat);
        // The rate sits under the kind's own key; for the story the reply is
        // {"stageRoundRate":[30]}, and the 30 becomes the only entry of roundCoin().
        reply() = std::string(R"({")") + c.rateKey + R"(":[30]})";
        later();
        screen()->rePlay();
        const tests::SentRequest* start = startSent();
        ASSERT_NE(start, nullptr) << c.sheet;
        EXPECT_EQ(start->path, c.path);
        EXPECT_EQ(info->charList[0].actionPoint, 2) << c.sheet;
        EXPECT_NE(info->charList[0].nextAPTime, 0) << c.sheet;
        EXPECT_EQ(hud->roundCoin(), std::vector<int>{30}) << c.sheet;
        EXPECT_EQ(hud->CurRound(), 0) << c.sheet;
        EXPECT_FLOAT_EQ(hud->curTime(), 0.0f) << c.sheet;
        EXPECT_FLOAT_EQ(hud->maxTime(), 60.0f) << c.sheet;
        EXPECT_EQ(label(battle_hud::BattleUI::kGoldLabel), "0") << c.sheet;
        EXPECT_EQ(result->activeSelf(), c.screenStays) << c.sheet;
    }
    // Checked after the loop, so "s_idx" is the last case's stage, while realm and territory are
    // the ones set up before.
    EXPECT_EQ(StageSelect::TempMapForm(), (std::map<std::string, std::string>{{"k_idx", "12010001"}, {"m_idx", "12011001"}, {"s_idx", "511001"}}));
}

TEST_F(Replay, AFailedStartSaysSoAndSpendsNothing) {
    for (const char* sheet : {"morvanestagesetup", "tributestagesetup", "missionstagesetup"}) {
        relaunch([sheet](worldmap::Launch& l) { l.setupSheet = sheet; });
        // A copy taken before the attempt, to compare with both places that hold the launch: the
        // HUD and StageSelect.
        const worldmap::Launch before = hud->launch();
        reply() = "";
        later();
        screen()->rePlay();
        EXPECT_EQ(dialog(), "통신 실패") << sheet;
        // The refused start leaves the launch on show as it was (no form of its own).
        EXPECT_EQ(hud->launch().form, before.form) << sheet;
        EXPECT_EQ(StageSelect::lastLaunch().form, before.form) << sheet;
        // Points are spent only once the server has accepted, so a failure costs nothing and the
        // player can try again.
        EXPECT_EQ(info->charList[0].actionPoint, 3) << sheet;
        EXPECT_TRUE(result->activeSelf()) << sheet;
    }
}

// After a defeat on a hero-granting story stage never cleared, two free item slots still ask.
TEST_F(Replay, AHeroStageNeverClearedWantsThreeFreeSlots) {
    relaunch([](worldmap::Launch& l) { l.stageName = "111005"; });
    // One slot short of the three wanted here, while the monster inventory keeps its five.
    info->hasItem = std::vector<std::shared_ptr<shell::Item>>(2);
    // The reply would accept the start, so a missing request means the check stopped it
    // beforehand.
    reply() = R"({"stageRoundRate":[30]})";
    screen()->rePlay();
    EXPECT_NE(dialog().find("아이템 인벤토리가 부족합니다"), std::string::npos) << dialog();
    EXPECT_EQ(startSent(), nullptr);
    EXPECT_EQ(info->charList[0].actionPoint, 3);
}

TEST_F(Replay, AHeroWithoutActionPointsCannotFight) {
    // The only hero in the formation has no points left; everything else would allow the start.
    info->charList[0].actionPoint = 0;
    reply() = R"({"stageRoundRate":[30]})";
    screen()->rePlay();
    EXPECT_EQ(dialog(), "행동력이 0인 캐릭터는 전투에 참여할수 없습니다");
    // Refused before anything is sent, so the server never learns of the attempt.
    EXPECT_EQ(startSent(), nullptr);
}

}  // namespace
