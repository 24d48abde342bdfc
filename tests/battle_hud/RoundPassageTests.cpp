// The passage between scenes: the end filter's fades, the round change on the game camera, the
// run-in with its title and opening cut-scene, and the back-button panel's starter.
#include "HudFixture.h"
#include "TestParticipant.h"
#include "battle/CharUnit.h"
#include "battle_hud/BattleCamera.h"
#include "battle_hud/EndFilter.h"
#include "battle_hud/OM_Bar.h"
#include "battle_hud/RunView.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/DelegateWizard.h"
#include "shell/Dominion.h"
#include "shell/LanguageMgr.h"
#include "shell/MorVane.h"
#include "shell/SheetFixture.h"
#include "shell/Stage.h"
#include "shell/StageSelectMapUI.h"
#include "shell/UserInfo.h"
#include "worldmap/Raid_Mgr.h"
#include "worldmap/StageSelect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tests {

// A participant that writes down the round change's messages ("disable" switches it off).
class PassageProbe : public TestParticipant {
public:
    static void describe(engine::TypeInfo<PassageProbe>& t);
    // Only leaves a trace: the object's name and the message, so a test can read who received it
    // and in which order.
    void battleEndRun() { log().push_back(gameObject()->name() + " run"); }
    // Writes its line before switching the object off, so the log still names a participant that
    // has left play.
    void disable() {
        log().push_back(gameObject()->name() + " disable");
        gameObject()->setActive(false);
    }
    // One list shared by all probes, kept in a function-local static. It outlives a single test,
    // so the round-change fixture empties it before building its participants.
    static std::vector<std::string>& log() {
        static std::vector<std::string> list;
        return list;
    }
};

// The round change reaches its participants by message name, so both handlers must be registered
// here under exactly these names. The base call brings in what TestParticipant itself declares.
void PassageProbe::describe(engine::TypeInfo<PassageProbe>& t) {
    t.base<TestParticipant>();
    t.method("battleEndRun", &PassageProbe::battleEndRun);
    t.method("disable", &PassageProbe::disable);
}

}  // namespace tests

ENGINE_COMPONENT_NAMED(tests::PassageProbe, "PassageProbe")

namespace {

using battle_hud::EndFilter;

// Frames of 1/60 s of wall clock for that long.
void run(engine::TestLoop& loop, double seconds) { loop.step(static_cast<int>(seconds * 60 + 0.5)); }

// ---- the end filter ----------------------------------------------------------------------------

class Filter : public ::testing::Test, public tests::HudFixture {
protected:
    // Builds the filter as a clear sprite, adds the component while the object is still active,
    // then hides it. The tests therefore start from a hidden filter with alpha 0. The time scale
    // is set after show(), because showing the HUD applies the stored battle speed and would
    // overwrite it.
    Filter() {
        engine::GameObject* g = loop.create("endFilter", hud->transform());
        sprite = g->addComponent<engine::ui::Sprite>();
        sprite->setAlpha(0);  // as the content leaves it
        filter = g->addComponent<EndFilter>();
        g->setActive(false);
        show();
        loop.world().clock().setTimeScale(1);  // not the stored battle speed
        loop.step();
    }
    // The static reference would otherwise carry this test's filter into the next one.
    ~Filter() override { EndFilter::my.reset(); }
    bool shown() const { return filter->gameObject()->activeSelf(); }

    engine::ui::Sprite* sprite = nullptr;
    EndFilter* filter = nullptr;
};

// The time scale that takes over once a fade is running; the case name becomes the suffix of the
// test name.
struct FadeCase {
    const char* name;
    float timeScale;
};

class FilterFade : public Filter, public ::testing::WithParamInterface<FadeCase> {};

// 1 s of game time at black, then 1.1 s of wall clock whatever the time scale is meanwhile.
TEST_P(FilterFade, FromBlackTheFadeTakesElevenTenthsOfWallClock) {
    // The filter object is still inactive here, so the lookup has to find a hidden filter too.
    ASSERT_EQ(EndFilter::My(), filter);
    filter->setFilter();
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    // 0.95 s is 57 frames, three short of the 1 s hold, so the sprite must still be fully black.
    run(loop, 0.95);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    run(loop, 0.1);  // the fade has begun
    // Changed only now, at 1.05 s, because the hold runs on game time: with a scale of 0 from the
    // start it would not end. The fade that follows must ignore the new value.
    loop.world().clock().setTimeScale(GetParam().timeScale);
    EXPECT_LT(sprite->alpha(), 1.0f);
    // 54 more frames reach 1.95 s. Hold and fade together end at 2.1 s, so the filter is still up
    // and slightly visible.
    run(loop, 0.9);
    EXPECT_TRUE(shown());
    EXPECT_GT(sprite->alpha(), 0.0f);
    // 15 more frames reach 2.2 s, past the end: the object is switched off and its alpha is back
    // at 0.
    run(loop, 0.25);
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
}

TEST_P(FilterFade, ToBlackTheFadeTakesElevenTenthsOfWallClockAndStaysBlack) {
    // The mirror of the fade from black: the sprite is shown clear, holds for 1 s, then darkens
    // along the same 2.1 s timeline.
    filter->end();
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    run(loop, 0.95);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    run(loop, 0.1);
    loop.world().clock().setTimeScale(GetParam().timeScale);
    EXPECT_GT(sprite->alpha(), 0.0f);
    run(loop, 0.9);
    EXPECT_LT(sprite->alpha(), 1.0f);
    run(loop, 0.25);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    // Unlike the fade from black, the end of this one doesn't hide the object. The screen stays
    // covered until something else clears it.
    run(loop, 5);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FilterFade,
                         ::testing::Values(FadeCase{"normal", 1.0f}, FadeCase{"fast", 2.4f}, FadeCase{"frozen", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Visibility itself is the guard: a call counts only while the filter is hidden. The first end()
// therefore runs to its finish at 2.1 s, within the 2.5 s stepped here, although setFilter() came
// in at 0.5 s.
TEST_F(Filter, WhileShownNeitherCallChangesAnything) {
    filter->end();
    run(loop, 0.5);
    filter->setFilter();  // no black, no fade out
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    run(loop, 2);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    filter->end();
    filter->setFilter();
    run(loop, 3);
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    // No tween is left, so the two late calls didn't even queue a fade that would show up later.
    EXPECT_EQ(engine::tween::count(filter->gameObject()), 0);
}

// Every close-all hides it clear, mid-fade too, so the next map's set-up shows it black again.
TEST_F(Filter, TheWindowHubHidesItClearAndStopsItsFade) {
    filter->end();
    // 1.5 s lies half a second into the fade, so there is a live tween for the close-all to stop.
    run(loop, 1.5);
    ASSERT_GT(engine::tween::count(filter->gameObject()), 0);
    shell::DelegateWizard::uiAllWindowClose();
    EXPECT_FALSE(shown());
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    EXPECT_EQ(engine::tween::count(filter->gameObject()), 0);
    show();  // the close-all hid the HUD too
    // This takes effect only because the close-all left the filter hidden; on a filter still shown
    // the call would be ignored.
    hud->setFilter();  // the HUD's link call
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
}

TEST_F(Filter, TheHudsRunOffCallFadesToBlack) {
    hud->endFilterEnd();
    EXPECT_TRUE(shown());
    // 2.2 s covers the 1 s hold and the 1.1 s fade.
    run(loop, 2.2);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
}

// ---- the round change --------------------------------------------------------------------------

class RoundChange : public ::testing::Test, public tests::HudFixture {
protected:
    // Sets up round 1 of 2 with four participants: two active heroes, one inactive hero and one
    // enemy. The battle timer is started so that a test can see the change stop it.
    RoundChange() {
        tests::PassageProbe::log().clear();
        hud->setRoundList({"1001", "1002"});
        hud->curRound = 1;
        show();
        loop.world().clock().setTimeScale(1);  // not the stored battle speed
        hud->timerStart();
        for (const char* name : {"HeroA", "HeroB", "Idle", "Mob"}) {
            engine::GameObject* g = loop.create(name);
            g->addComponent<tests::PassageProbe>();
            // The tag separates the sides: the run-off goes to "My" participants, while the final
            // disable also reaches the "Enumy" one.
            g->setTag(std::string(name) == "Mob" ? "Enumy" : "My");
            // A starting angle of 10 degrees makes a turn to 90 visible and shows which hero was
            // left alone.
            g->transform()->setLocalEulerAngles({0, 10, 0});
        }
        // Looked up and switched off after its creation. Its name must not appear in the log,
        // since inactive participants get neither message.
        loop.world().find("Idle")->setActive(false);
        banner = loop.create("Start", loop.create("UI Camera", root->transform()->find("UI Root"))->transform());
        // One registered unit, so that the test can see the registry being emptied when the map
        // changes.
        auto group = std::make_shared<battle::CharUnit>();
        group->unitIndex = 1;
        battle::CharUnit::charUnitAdd(group);
        camera = loop.create("Game Camera");
        loop.step();
    }
    const std::vector<std::string>& log() const { return tests::PassageProbe::log(); }

    engine::GameObject* banner = nullptr;
    engine::GameObject* camera = nullptr;
};

// The frames add up to a timeline: nothing is sent by 1.42 s, the run-off has come by 1.57 s,
// nothing new by 3.97 s, and the next map is loaded by 4.12 s. That brackets the steps at 1.5 s
// and 4 s.
TEST_F(RoundChange, TurnRunOffAndLeaveThenTheNextMapFourSecondsAfterTheStart) {
    hud->roundChange(*camera);
    hud->roundChange(*camera);  // a second end of the round starts no second change
    loop.step();
    EXPECT_EQ(hud->timeState(), battle::TimerState::stop);
    // Just the first hero is turned, already in the first frame; the second keeps its 10 degrees.
    EXPECT_FLOAT_EQ(loop.world().find("HeroA")->transform()->localEulerAngles().y, 90.0f);
    EXPECT_FLOAT_EQ(loop.world().find("HeroB")->transform()->localEulerAngles().y, 10.0f);
    run(loop, 1.4);
    EXPECT_TRUE(log().empty());
    run(loop, 0.15);
    EXPECT_EQ(log(), (std::vector<std::string>{"HeroA run", "HeroB run"}));
    run(loop, 2.4);
    EXPECT_EQ(log().size(), 2u);
    EXPECT_EQ(hud->CurRound(), 1);
    EXPECT_TRUE(banner->activeSelf());
    run(loop, 0.15);
    // The messages arrive in creation order. Mob has no run line because it is an enemy, and Idle
    // has no line at all.
    EXPECT_EQ(log(), (std::vector<std::string>{"HeroA run", "HeroB run", "HeroA disable", "HeroB disable", "Mob disable"}));
    EXPECT_TRUE(battle::CharUnit::getCharUnitDicKeyList().empty());
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(hud->CurRound(), 2);
    // The count of exactly one also covers the doubled roundChange() call above: two running
    // changes would load twice.
    EXPECT_EQ(engine::log::capturedCount("round 2 of 2 loads MapC"), 1u);
}

TEST_F(RoundChange, TheChangeForgetsItsHeroWithTheMap) {
    hud->roundChange(*camera);
    loop.step();
    // The camera object was created bare, so this component was put there by roundChange().
    auto* change = camera->getComponent<battle_hud::BattleCamera>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->targetChar.get(), loop.world().find("HeroA"));
    // The change lives on the camera object and ends with it. The 5 s that follow are longer than
    // a whole change takes, so a surviving one would show in the round number and the log.
    loop.world().destroy(camera);
    run(loop, 5);
    EXPECT_EQ(hud->CurRound(), 1);  // nothing loads without the map
    EXPECT_TRUE(log().empty());
}

// ---- the run-in --------------------------------------------------------------------------------

struct RunInCase {
    const char* name;
    bool story, raid;
    int clearCount;
    // The stage's opening event: "88" leads to the scene "D_88", "-1" means there is none.
    const char* openEvent;
    // The expected label text. The story case takes the stage name from the sheet, the tribute
    // keeps the text already in the label, and the raid replaces it.
    const char* title;
    const char* cutScene;  // "" for none
};

class RunIn : public ::testing::Test, public tests::HudFixture, public ::testing::WithParamInterface<RunInCase> {
protected:
    // Order matters here: sheets and hero data come first, then the launch is handed over, then
    // the HUD is shown, and the RunView component is added last, when its label path is complete.
    RunIn() {
        auto& store = shelltest::tableStore(loop);
        // The stage name's column depends on the language, so the sheet is built with the column
        // the current language asks for.
        const std::string nameColumn = shell::LanguageMgr::_Instance().getSheetLanguageString("sstagename");
        store.xmlData["morvanestagesetup"] =
            shelltest::sheetOf({"istageindex", "iopeneventindex", nameColumn}, {{"1001", GetParam().openEvent, "Forest Edge"}});
        store.xmlData["morvaneround"] = shelltest::sheetOf({"iroundindex", "imapimageindex"}, {{"1001", "MapA"}});
        auto realm = std::make_shared<shell::MorVane>();
        auto territory = std::make_shared<shell::Dominion>();
        auto stage = std::make_shared<shell::Stage>();
        stage->stageIndex = "1001";
        // The clear count sits on the stage inside the realm and dominion tree, with the same
        // index as the sheet row; above 0, the opening cut-scene is skipped.
        stage->stageClearCount = GetParam().clearCount;
        territory->morvaneStageList = {stage};
        realm->dominionList = {territory};
        info->morvaneData = {realm};
        worldmap::Launch launch = launchOf(worldmap::StageSelect::kStorySheet, "1001");
        launch.storyTab = GetParam().story;
        launch.raid = GetParam().raid;
        cutscenes::RN_Mgr::_Instance().setSceneName("");
        worldmap::StageSelect::handOver(launch);
        show();
        windowClosed = false;
        shell::DelegateWizard::uiAllWindowClose += shell::CustomDelegate([this] { windowClosed = true; });
        // Set after show() to a value the run-in has to undo; the test expects 1 after the first
        // frame.
        loop.world().clock().setTimeScale(0.5f);
        engine::GameObject* view = loop.create("RunView");
        engine::GameObject* parent = loop.create("LabelParent", loop.create("Camera", view->transform())->transform());
        title = loop.create("Label", parent->transform())->addComponent<engine::ui::Label>();
        title->setText("Tribute of the Marsh");
        runView = view->addComponent<battle_hud::RunView>();
    }
    // The scene name belongs to a singleton that outlives the fixture, so it is cleared afterwards
    // as well as before.
    ~RunIn() override {
        cutscenes::RN_Mgr::_Instance().setSceneName("");
    }

    engine::ui::Label* title = nullptr;
    battle_hud::RunView* runView = nullptr;
    bool windowClosed = false;
};

// The first check comes at frame 94, about 1.57 s, when nothing may have happened; the second at
// frame 100, about 1.67 s, when either the cut-scene or round 1 has begun.
TEST_P(RunIn, TitleThenTheOpeningCutSceneOrTheFirstMap) {
    const RunInCase& c = GetParam();
    loop.step();
    EXPECT_FLOAT_EQ(loop.world().clock().timeScale(), 1.0f);
    EXPECT_TRUE(windowClosed);
    EXPECT_EQ(title->transform()->localPosition(), engine::Vec3(350, 0, 0));
    EXPECT_EQ(title->text(), c.title);
    run(loop, 1.55);
    EXPECT_EQ(hud->CurRound(), 0);
    EXPECT_EQ(cutscenes::RN_Mgr::_Instance().SceneName(), "");
    run(loop, 0.1);
    if (std::string(c.cutScene).empty()) {
        EXPECT_EQ(hud->CurRound(), 1);
        EXPECT_EQ(engine::log::capturedCount("round 1 of 1 loads MapA"), 1u);
        return;
    }
    EXPECT_EQ(cutscenes::RN_Mgr::_Instance().SceneName(), c.cutScene);
    // While the cut-scene plays, the first map has to wait.
    EXPECT_EQ(hud->CurRound(), 0);
    // No frame is stepped after this call: the end of the cut-scene loads round 1 directly.
    cutscenes::RN_Mgr::_Instance().DirNextScene();  // the cut-scene's end
    EXPECT_EQ(hud->CurRound(), 1);
    EXPECT_EQ(engine::log::capturedCount(std::string("opening cut-scene ") + c.cutScene + " has ended"), 1u);
}

// Four of the five cases carry event "88" and just one plays it: the cut-scene needs a story
// launch and a clear count of 0. An event of "-1" drops it even then.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RunIn,
    ::testing::Values(RunInCase{"firstClearWithCutScene", true, false, 0, "88", "Forest Edge", "D_88"},
                      RunInCase{"firstClearWithout", true, false, 0, "-1", "Forest Edge", ""},
                      RunInCase{"clearedBefore", true, false, 2, "88", "Forest Edge", ""},
                      RunInCase{"tribute", false, false, 0, "88", "Tribute of the Marsh", ""},
                      RunInCase{"raid", false, true, 0, "88", "레이드 - 헬카이트", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, so that the slide runs with its single case and not with each of the run-in
// kinds.
class TitleSlide : public RunIn {};

// Time counts from labelMove1(): at 0.55 s the title still waits at 350, at 2.15 s it has arrived
// at 0, at 3.05 s it still rests there, and by 6.25 s it has left to -700.
TEST_P(TitleSlide, InThenOut) {
    loop.step();
    runView->labelMove1();
    run(loop, 0.55);
    EXPECT_FLOAT_EQ(title->transform()->localPosition().x, 350.0f);
    run(loop, 1.6);  // 0.6 s delay and 1.5 s of move
    EXPECT_NEAR(title->transform()->localPosition().x, 0.0f, 1e-3f);
    run(loop, 0.9);
    EXPECT_NEAR(title->transform()->localPosition().x, 0.0f, 1e-3f);
    run(loop, 3.2);
    EXPECT_NEAR(title->transform()->localPosition().x, -700.0f, 1e-3f);
    EXPECT_FLOAT_EQ(title->transform()->localPosition().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Tribute, TitleSlide,
                         ::testing::Values(RunInCase{"tribute", false, false, 0, "-1", "Tribute of the Marsh", ""}));

// ---- the back-button panel's starter -----------------------------------------------------------

class BackButton : public ::testing::Test, public tests::HudFixture {};

// The starter closes the windows twice in its first frame. The panel is still hidden at frame 88,
// about 1.47 s, and shown at frame 94, about 1.57 s.
TEST_F(BackButton, EveryWindowClosesTwiceAndThePanelShows15SecondsLater) {
    int closes = 0;
    // Subscribed before the starter exists, so both closes are counted.
    shell::DelegateWizard::uiAllWindowClose += shell::CustomDelegate([&closes] { ++closes; });
    engine::GameObject* panel = loop.create("SlavelyUI", loop.create("VelUI", root->transform()->find("UI Root"))->transform());
    panel->setActive(false);
    loop.create("Starter")->addComponent<battle_hud::OM_Bar>();
    loop.step();
    EXPECT_EQ(closes, 2);
    run(loop, 1.45);
    EXPECT_FALSE(panel->activeSelf());
    run(loop, 0.1);
    EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
