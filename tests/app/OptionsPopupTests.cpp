// The options popup on the demo content, driven by taps: the battle variant's time freeze, speed
// and HUD sprite, its leave actions, and the main variant's switches, languages and outside
// pages; the way home from stage "111010" then shows the review popup, whose stars are tapped.
#include "support/DemoRoad.h"

#include "battle/BattleStage.h"
#include "battle/Option.h"
#include "battle/headless/HeadlessHudLink.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "engine/draw/FrameRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/MainScene.h"
#include "shell/PublicPopup.h"
#include "shell/ReviewPopup.h"
#include "shell/SoundManager.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageMap.h"
#include "worldmap/StageSelect.h"

#include <algorithm>
#include <filesystem>
#include <optional>

using battle::Option;
using battle::OptionType;

namespace {

// Both prefixes end in a slash so that a test can append the rest, such as "Button/Button4". The
// popup's own node is asked for by its full path without the slash.
constexpr const char* kBattle = "UI Root/Option/Popup_Option/";
constexpr const char* kMain = "UI Root/Option/Popup_OptionMain/";

// Each test opens one variant through Option::my, taps its nodes, and then reads the results from
// four places: the scene nodes, the clock, the stored settings string and the requests listed in
// asked. The launch, the last map, the raid and the review flag are static state that outlives a
// test's loop, which is why TearDown puts them all back.
struct OptionsPopup : testsupport::DemoRoad {
    // A fatal failure in the base SetUp only returns from that call, so it has to be asked about
    // before the world is used. The time scale is set to 1 at the end, so that the popup's freeze
    // to 0 and the stored speeds can be told from the starting value.
    void SetUp() override {
        DemoRoad::SetUp();
        if (HasFatalFailure()) return;
        loop.world().screen() = {1136, 640};
        shell::UserData::LoginDateInit("device-1", "mira_01", "secret", "token");
        shell::UserData::userInfo->player_name = "Mira";
        // The review popup's load gets an empty object as its answer; with it the popup still
        // comes up on the way home.
        replies["user/review/load"] = "{}";
        ASSERT_TRUE(Option::my);
        loop.world().clock().setTimeScale(1);
    }
    // A battle of `stage` was launched (the HUD holds its launch).
    static void launched(const char* stage) {
        // Only the stage name is filled in, since that is what decides whether the way home
        // reserves a review.
        worldmap::Launch launch;
        launch.stageName = stage;
        worldmap::StageSelect::handOver(launch);
    }
    // The resets come before the base TearDown because the clock is still reached through the
    // loop's world.
    void TearDown() override {
        shell::MainScene::m_bIsReservdReviewPopup = false;
        worldmap::StageSelect::keepLaunch({});
        worldmap::StageMap::lastStageMap.clear();
        worldmap::Raid_Mgr::_Instance().setRaid(false);
        loop.world().clock().setTimeScale(1);
        DemoRoad::TearDown();
    }
    // The tap goes to the node's screen position through the input, not straight to its handler,
    // so the node must be active with all its parents. Two steps follow so that the effects can be
    // checked at once. A failed assertion here ends only this helper; the test itself goes on.
    void tap(const std::string& path) {
        engine::GameObject* g = under(path);
        ASSERT_NE(g, nullptr) << path;
        ASSERT_TRUE(g->activeInHierarchy()) << path;
        std::optional<engine::Vec2> at = engine::input::InputScript::locate(*g);
        ASSERT_TRUE(at) << path;
        loop.world().input().tap(*at);
        loop.step(2);
    }
    // The path must name a node that carries a Sprite; unlike tap, this does not check it first.
    std::string sprite(const std::string& path) { return under(path)->getComponent<engine::ui::Sprite>()->spriteName(); }
    // Looks at the node's own switch only: a child under a parent that is off still counts as
    // shown. To ask whether something is really on screen, use activeInHierarchy.
    bool shown(const std::string& path) { return under(path)->activeSelf(); }
    double timeScale() { return loop.world().clock().timeScale(); }
    shell::UserSaveData& record() { return *shell::UserData::userSaveData; }
    // The login save data as it lies in the settings, undecoded. Comparing it before and after an
    // action tells whether a save took place, but only if the record changed in between; saving
    // equal data leaves the string the same.
    std::string stored() { return loop.world().settings().getString(shell::UserData::loginSaveDataKey(), ""); }
    // The first step lets the last change reach the screen, and the file is copied only after the
    // step that follows the capture request. An older picture of the same name is overwritten, so
    // the tests can be run again in the same build folder.
    void shot(const std::string& name) {
        loop.step();
        engine::draw::FrameRenderer::of(loop.world()).captureScreenshot(name);
        loop.step();
        const std::filesystem::path kept = std::filesystem::path(MORVANE_BINARY_DIR) / "shots";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(loop.storageDir() / name, kept / name, std::filesystem::copy_options::overwrite_existing);
    }
    // The stage panel left open with a selection, as a launch from it leaves it, and a raid running.
    static void panelLeftOpen() {
        // The assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test when there is no panel.
        worldmap::StageSelect* panel = worldmap::StageSelect::My();
        ASSERT_NE(panel, nullptr);
        panel->gameObject()->setActive(true);
        panel->curSelectStageName = "Button_Story111001";
        worldmap::Raid_Mgr::_Instance().setRaid(true);
    }
    // Closed means both switched off and without a selection, so a panel that is hidden but still
    // remembers its stage counts as open. The panel must exist, which panelLeftOpen has checked
    // before.
    static bool panelClosed() {
        worldmap::StageSelect* panel = worldmap::StageSelect::My();
        return !panel->gameObject()->activeSelf() && panel->curSelectStageName.empty();
    }
    // rfind with position 0 matches only at the start, so a prefix counts a request whatever
    // fields follow it: "user/info/" also counts the ones with a key behind it.
    size_t asks(const std::string& prefix) {
        return static_cast<size_t>(std::count_if(asked.begin(), asked.end(), [&](const std::string& a) { return a.rfind(prefix, 0) == 0; }));
    }
};

}  // namespace

TEST_F(OptionsPopup, TheBattleOptionsFreezeTimeAndApplyThePickedSpeedOnClose) {
    Option::my->open(OptionType::Battle);
    EXPECT_TRUE(shown("UI Root/Option/Popup_Option"));
    // The picked speed's sprite ends in A and the others in B. Nothing was picked in this test
    // yet, so the second button shows the record's starting speed, 1.7.
    EXPECT_EQ(sprite(std::string(kBattle) + "Button/SpeedButtonx1"), "OptionP_Speed1B");
    EXPECT_EQ(sprite(std::string(kBattle) + "Button/SpeedButtonx2"), "OptionP_Speed2A");
    EXPECT_EQ(sprite(std::string(kBattle) + "Button/SpeedButtonx3"), "OptionP_Speed3B");
    // The freeze is delayed: 0.05 s after opening the time still runs, and at 0.15 s in all it
    // stands. A test that needs frozen time therefore waits 0.2 s after opening.
    loop.stepSeconds(0.05);
    EXPECT_EQ(timeScale(), 1.0);
    loop.stepSeconds(0.1);
    EXPECT_EQ(timeScale(), 0.0);
    shot("options-battle.png");
    const std::string beforePick = stored();

    tap(std::string(kBattle) + "Button/SpeedButtonx3");
    EXPECT_EQ(sprite(std::string(kBattle) + "Button/SpeedButtonx3"), "OptionP_Speed3A");
    EXPECT_EQ(sprite(std::string(kBattle) + "Button/SpeedButtonx2"), "OptionP_Speed2B");
    // Picking a speed stores it at once, but the clock and the HUD sprite wait for the close: time
    // stays at 0 and the HUD keeps the sprite of 1.7.
    EXPECT_EQ(timeScale(), 0.0);
    EXPECT_EQ(sprite("UI Root/BattleUI/Option"), "Battle_OptionB");
    EXPECT_EQ(record().GameSpeed(), 2.4f);
    EXPECT_NE(stored(), beforePick);

    tap(std::string(kBattle) + "Button/Button4");
    EXPECT_FALSE(shown("UI Root/Option/Popup_Option"));
    // The clock holds a double and the record a float, so the value is narrowed before it is
    // compared with 2.4f.
    EXPECT_FLOAT_EQ(static_cast<float>(timeScale()), 2.4f);
    EXPECT_EQ(sprite("UI Root/BattleUI/Option"), "Battle_OptionC");
    // Half a second is longer than the delay of the freeze, so a freeze still pending after the
    // close would show up here.
    loop.stepSeconds(0.5);
    EXPECT_FLOAT_EQ(static_cast<float>(timeScale()), 2.4f);
}

TEST_F(OptionsPopup, ClosingShowsTheHudSpriteOfTheStoredSpeed) {
    struct Case {
        const char* button;
        float speed;
        const char* hud;
    };
    const Case cases[] = {{"SpeedButtonx1", 1.0f, "Battle_OptionA"}, {"SpeedButtonx2", 1.7f, "Battle_OptionB"},
                          {"SpeedButtonx3", 2.4f, "Battle_OptionC"}};
    // The rounds share one record, so each opens with the speed the round before has stored: the
    // second starts from 1.0 and the third from 1.7.
    for (const auto& c : cases) {
        Option::my->open(OptionType::Battle);
        tap(std::string(kBattle) + "Button/" + c.button);
        tap(std::string(kBattle) + "Button/Button4");
        EXPECT_EQ(record().GameSpeed(), c.speed) << c.button;
        EXPECT_EQ(sprite("UI Root/BattleUI/Option"), c.hud) << c.button;
        EXPECT_FLOAT_EQ(static_cast<float>(timeScale()), c.speed) << c.button;
    }
}

TEST_F(OptionsPopup, OnAPlunderMapTheBattleOptionsHideTheSecondAndThirdWayOut) {
    // The plunder round comes first, so the second round also shows that the hidden buttons come
    // back. The first stage object is not removed; the popup has to go by the one added last.
    for (bool plunder : {true, false}) {
        auto* stage = loop.create("Stage")->addComponent<battle::BattleStage>();
        stage->isPlunderMap = plunder;
        Option::my->open(OptionType::Battle);
        EXPECT_TRUE(shown(std::string(kBattle) + "Button/Button1"));
        EXPECT_EQ(shown(std::string(kBattle) + "Button/Button2"), !plunder);
        EXPECT_EQ(shown(std::string(kBattle) + "Button/Button3"), !plunder);
        Option::my->Close();
    }
}

TEST_F(OptionsPopup, TheMainOptionsShowTheLoginAndSwitchEachSettingWithASaveEveryTouch) {
    Option::my->open(OptionType::Main);
    EXPECT_EQ(under(std::string(kMain) + "LabelSet/ID")->getComponent<engine::ui::Label>()->text(), "mira_01");
    EXPECT_EQ(under(std::string(kMain) + "LabelSet/NickName")->getComponent<engine::ui::Label>()->text(), "Mira");
    struct Case {
        const char* button;
        // A pointer to the getter, so that one loop can read three different settings; it is
        // called on the record as (record().*c.setting)().
        bool (shell::UserSaveData::*setting)() const;
    };
    const Case cases[] = {{"EffectButton", &shell::UserSaveData::Effect},
                          {"BgmButton", &shell::UserSaveData::Bgm},
                          {"PushButton", &shell::UserSaveData::Push}};
    for (const auto& c : cases) {
        const std::string path = std::string(kMain) + "Button/" + c.button;
        // The starting value is read and not assumed, and every expectation below is built from
        // it, so a case holds whether the setting starts on or off.
        const bool before = (record().*c.setting)();
        EXPECT_EQ(sprite(path), before ? "OptionP_ButtonON" : "OptionP_ButtonOff") << c.button;
        tap(path);
        EXPECT_EQ((record().*c.setting)(), !before) << c.button;
        EXPECT_EQ(sprite(path), before ? "OptionP_ButtonOff" : "OptionP_ButtonON") << c.button;
        // Each switch has two captions: the plain one belongs to the on state and the one with the
        // trailing underscore to the off state, and just one of them shows.
        EXPECT_EQ(shown(path + "/Popup_label08"), !before) << c.button;
        EXPECT_EQ(shown(path + "/Popup_label08_"), before) << c.button;
    }
    // A touch of any name saves and redraws: a change made behind the popup's back shows and is stored.
    record().setPush(true);
    // Taken after setPush and still different from what is stored later, which shows that the
    // setter alone does not save.
    const std::string unsaved = stored();
    // The handler is called directly with a label's node, which is none of the switches, so that
    // only the common save and redraw can account for the result.
    Option::my->mainOptionButtonEvent(under(std::string(kMain) + "LabelSet/ID"));
    EXPECT_NE(stored(), unsaved);
    EXPECT_EQ(sprite(std::string(kMain) + "Button/PushButton"), "OptionP_ButtonON");
    EXPECT_TRUE(shown("UI Root/Option/Popup_OptionMain"));
    tap(std::string(kMain) + "Button/Close");
    EXPECT_FALSE(shown("UI Root/Option/Popup_OptionMain"));
}

TEST_F(OptionsPopup, MusicSwitchedOnPlaysAtFullVolume) {
    // Switched off first, so that the tap turns the music on whatever the record starts with.
    record().setBgm(false);
    Option::my->open(OptionType::Main);
    tap(std::string(kMain) + "Button/BgmButton");
    ASSERT_TRUE(shell::SoundManager::my);
    EXPECT_TRUE(record().Bgm());
    EXPECT_EQ(shell::SoundManager::my->bgmVolume, 1.0f);
}

TEST_F(OptionsPopup, TheLanguageButtonsShowTheCurrentLanguageAndPickANewOne) {
    record().setSystemLanguage(6);
    Option::my->open(OptionType::Main);
    // Each language has two nodes: the plain one shows for the current language, and the one with
    // the trailing underscore shows for the others and takes the tap. With 6 stored that gives
    // "Eng", "Jpn_" and "Kor_".
    const std::string b = std::string(kMain) + "Button/Tlanslation_";
    EXPECT_TRUE(shown(b + "Eng"));
    EXPECT_FALSE(shown(b + "Eng_"));
    EXPECT_FALSE(shown(b + "Jpn"));
    EXPECT_TRUE(shown(b + "Jpn_"));
    EXPECT_TRUE(shown(b + "Kor_"));
    const std::string before = stored();
    tap(b + "Jpn_");
    EXPECT_EQ(record().SystemLanguage(), 22);
    EXPECT_NE(stored(), before);
    EXPECT_TRUE(shown(b + "Jpn"));
    EXPECT_FALSE(shown(b + "Jpn_"));
    EXPECT_TRUE(shown(b + "Eng_"));
    // The language change switched the popup's holder off and on; it is still open.
    EXPECT_TRUE(under("UI Root/Option")->activeSelf());
    EXPECT_TRUE(shown("UI Root/Option/Popup_OptionMain"));
    tap(b + "Kor_");
    EXPECT_EQ(record().SystemLanguage(), 23);
    shot("options-main.png");
}

TEST_F(OptionsPopup, TheCouponButtonOpensTheHubsCouponBoxAndClosesTheOptions) {
    under("UI Root/MainUI")->setActive(true);
    // The box does not exist until the first tap creates it, so the pointer taken below belongs to
    // that new one.
    ASSERT_EQ(under("UI Root/MainUI/Cupon_Popup"), nullptr);
    Option::my->open(OptionType::Main);
    const std::string before = stored();
    record().setPush(!record().Push());  // a change the touch's save must carry
    tap(std::string(kMain) + "Button/CouponButton");
    engine::GameObject* box = under("UI Root/MainUI/Cupon_Popup");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->activeInHierarchy());
    EXPECT_FALSE(shown("UI Root/Option/Popup_OptionMain"));
    EXPECT_NE(stored(), before);
    // A second time the same box shows again.
    box->setActive(false);
    Option::my->open(OptionType::Main);
    tap(std::string(kMain) + "Button/CouponButton");
    // The same pointer as before: the second tap switches the existing box on and does not build
    // another.
    EXPECT_EQ(under("UI Root/MainUI/Cupon_Popup"), box);
    EXPECT_TRUE(box->activeSelf());
}

TEST_F(OptionsPopup, TheOutsidePagesComeFromTheSettings) {
    loop.world().settings().setString(Option::kForumUrlKey, "https://forum.test/board");
    loop.world().settings().setString("webSiteUrl", "https://site.test");
    Option::my->open(OptionType::Main);
    // All three taps go through one opening of the popup, as tap insists on an active button:
    // opening a page does not close the options.
    for (const char* b : {"Button1", "Button2", "Button3"}) tap(std::string(kMain) + "Button/" + b);
    const auto& urls = engine::platform::Platform::current().openedUrls();
    ASSERT_EQ(urls.size(), 3u);
    EXPECT_EQ(urls[0], "https://forum.test/board");
    EXPECT_EQ(urls[1], "https://forum.test/board");
    // The third page is built from the site's base address with "/AWSSNS/terms.html" appended,
    // while the forum address is used as stored for the first two buttons.
    EXPECT_EQ(urls[2], "https://site.test/AWSSNS/terms.html");
}

TEST_F(OptionsPopup, GoingHomeFromTheFirstBossStageShowsTheReviewPopupThere) {
    launched(Option::kReviewStage);
    Option::my->open(OptionType::Battle);
    loop.stepSeconds(0.2);
    ASSERT_EQ(timeScale(), 0.0);
    tap(std::string(kBattle) + "Button/Button1");
    // The scene changes only once the reload has been answered, so the test steps until the home
    // scene is active, for at most 20 frames.
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 20));
    loop.step(2);
    EXPECT_EQ(asks("user/info/"), 1u);
    EXPECT_FALSE(shown("UI Root/Option/Popup_Option"));
    EXPECT_FLOAT_EQ(static_cast<float>(timeScale()), 1.7f);
    ASSERT_TRUE(shown("UI Root/PopUpUI/Review_Popup"));
    // The save goes out when the popup appears, before a star is touched.
    EXPECT_EQ(asks("user/review/save lastReviewTime="), 1u);

    const std::string stars = "UI Root/PopUpUI/Review_Popup/Star";
    auto* review = under("UI Root/PopUpUI/Review_Popup")->getComponent<shell::ReviewPopup>();
    tap(stars + "3");
    EXPECT_EQ(review->nStarCount, 3);
    // A second tap on the same star keeps the count at 3; it does not take the star back.
    tap(stars + "3");
    EXPECT_EQ(review->nStarCount, 3);
    tap(stars + "1");
    EXPECT_EQ(review->nStarCount, 1);
    // Going down from 3 to 1 also has to put out the stars above the new count.
    EXPECT_TRUE(shown(stars + "1/On"));
    EXPECT_FALSE(shown(stars + "2/On"));
    tap(stars + "4");
    shot("options-review.png");
    tap("UI Root/PopUpUI/Review_Popup/ReviewButton");
    EXPECT_FALSE(shown("UI Root/PopUpUI/Review_Popup"));
    // With four stars, the review button opens one outside page and closes the popup.
    EXPECT_EQ(engine::platform::Platform::current().openedUrls().size(), 1u);

    // From the home scene the hub's options button opens the main variant.
    tap("UI Root/PopUpUI/TextPopup21000/TextPopupButton3");
    // This button hangs under the home scene's own object and not under the shared UI Root, so it
    // is looked up and tapped by hand.
    auto* hub = engine::GameObject::find("11010002")->transform()->find("PlaceholderUI/OptionL");
    ASSERT_NE(hub, nullptr);
    std::optional<engine::Vec2> at = engine::input::InputScript::locate(*hub->gameObject());
    ASSERT_TRUE(at);
    loop.world().input().tap(*at);
    loop.step(2);
    EXPECT_TRUE(shown("UI Root/Option/Popup_OptionMain"));
}

TEST_F(OptionsPopup, GoingHomeFromAnotherStageReservesNoReview) {
    launched("111020");
    ASSERT_NO_FATAL_FAILURE(panelLeftOpen());
    Option::my->open(OptionType::Battle);
    tap(std::string(kBattle) + "Button/Button1");
    // The way home clears the raid at once and closes the stage panel once the reload is in.
    EXPECT_FALSE(worldmap::Raid_Mgr::_Instance().Raid());
    ASSERT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 20));
    loop.step(2);
    EXPECT_TRUE(panelClosed());
    EXPECT_FALSE(shown("UI Root/PopUpUI/Review_Popup"));
    // Without a reservation the server is not even asked for the review record.
    EXPECT_EQ(asks("user/review/load"), 0u);
}

TEST_F(OptionsPopup, AFailedReloadKeepsThePopupOpenAndTimeFrozen) {
    // With its answer taken out, the reload request fails.
    replies.erase("user/info/" + K);
    launched(Option::kReviewStage);
    ASSERT_NO_FATAL_FAILURE(panelLeftOpen());
    Option::my->open(OptionType::Battle);
    loop.stepSeconds(0.2);
    tap(std::string(kBattle) + "Button/Button1");
    loop.step(10);
    EXPECT_EQ(scene(), "LoginScene");
    EXPECT_TRUE(shown("UI Root/Option/Popup_Option"));
    EXPECT_FALSE(panelClosed());
    EXPECT_EQ(timeScale(), 0.0);
    // The stage is the one that earns a review, yet after a failed reload nothing is reserved.
    EXPECT_FALSE(shell::MainScene::m_bIsReservdReviewPopup);
    // The popup still works after the failure: closing it brings back the stored 1.7.
    tap(std::string(kBattle) + "Button/Button4");
    EXPECT_FLOAT_EQ(static_cast<float>(timeScale()), 1.7f);
}

TEST_F(OptionsPopup, RestartingResetsTheRoundWithoutAReload) {
    // The HUD lives on the persistent root: the restart's scene change keeps it.
    auto* hud = loop.create("Hud", engine::GameObject::find("GameScene")->transform())->addComponent<battle::headless::HeadlessHudLink>();
    // Any round but 0 would do; the reset has to be visible.
    hud->curRound = 3;
    Option::my->open(OptionType::Battle);
    loop.stepSeconds(0.2);
    tap(std::string(kBattle) + "Button/Button2");
    // The round is already reset right after the tap, before the new scene is there, and it must
    // still be 0 once that scene is loaded.
    EXPECT_EQ(hud->curRound, 0);
    EXPECT_TRUE(engine::log::capturedContains("BlackScreenLoad 168 runViewScene"));
    EXPECT_TRUE(loop.stepUntil([&] { return scene() == "runViewScene"; }, 120));
    EXPECT_EQ(hud->curRound, 0);
    EXPECT_EQ(asks("user/info/"), 0u);
    EXPECT_FALSE(shown("UI Root/Option/Popup_Option"));
    loop.step();
    // The popup's close restores the stored speed, and the run-in then plays at time scale 1.
    EXPECT_FLOAT_EQ(static_cast<float>(timeScale()), 1.0f);
}

TEST_F(OptionsPopup, TheWayToTheWorldMapReloadsAndOpensTheLastMapThroughTheTipCard) {
    launched(Option::kReviewStage);
    // The way to the world map leads to this map; with the name empty the button refuses, as the
    // next test shows.
    worldmap::StageMap::lastStageMap = "11010002";
    ASSERT_NO_FATAL_FAILURE(panelLeftOpen());
    Option::my->open(OptionType::Battle);
    loop.stepSeconds(0.2);
    tap(std::string(kBattle) + "Button/Button3");
    // The reload is asked for and answered within the two frames of the tap, so the popup and the
    // panel are closed by now although the scene is yet to change.
    EXPECT_EQ(asks("user/info/"), 1u);
    EXPECT_TRUE(panelClosed());
    EXPECT_TRUE(worldmap::Raid_Mgr::_Instance().Raid());  // only the way home clears it
    EXPECT_FALSE(shown("UI Root/Option/Popup_Option"));
    EXPECT_FLOAT_EQ(static_cast<float>(timeScale()), 1.7f);
    // The tip card comes in between, so this wait is given 300 frames where the way home gets 20.
    EXPECT_TRUE(loop.stepUntil([&] { return scene() == "11010002"; }, 300));
    // Only the way home reserves the review.
    EXPECT_FALSE(shell::MainScene::m_bIsReservdReviewPopup);
}

TEST_F(OptionsPopup, WithoutAStartedWorldMapTheWayThereKeepsThePopupOpen) {
    // Nothing is launched here and lastStageMap is empty, so there is no map to go to. The refusal
    // must leave the popup open, with time frozen until the player closes it.
    Option::my->open(OptionType::Battle);
    loop.stepSeconds(0.2);
    tap(std::string(kBattle) + "Button/Button3");
    EXPECT_TRUE(shown("UI Root/Option/Popup_Option"));
    EXPECT_EQ(timeScale(), 0.0);
    EXPECT_TRUE(engine::log::capturedContains("no world map was started"));
}
