// The small components scenes attach: the action-point countdown, the camera fitter, the timers,
// the blinking mark, the marquee, the self-destruction, the spinner and the child cleaner.
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shell/ActingPowerTimeLabel.h"
#include "shell/AutoScrollView.h"
#include "shell/CCashingCount.h"
#include "shell/Destroy.h"
#include "shell/Lodge.h"
#include "shell/NewMark.h"
#include "shell/Rotate.h"
#include "shell/Timer.h"
#include "shell/UserData.h"
#include "shell/UserInfo.h"
#include "shell/VelOthoCameraControl.h"
#include "shell/testTimer.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::GameObject;

namespace {

// Gives each test its own loop and an empty user record. User data and the lodge are reached
// through statics, which outlive a test, so TearDown clears them or the next test would meet the
// heroes of this one.
struct SmallBehaviours : ::testing::Test {
    engine::TestLoop loop;

    void SetUp() override { shell::UserData::userInfo = shell::UserInfo::Create(); }
    void TearDown() override {
        shell::UserData::userInfo.reset();
        shell::Lodge::my.reset();
    }
    // The place in charList is what the icon names refer to, so the order of the calls decides
    // which hero a label shows.
    shell::Char& addHero(int points, int seconds) {
        shell::Char c;
        c.actionPoint = points;
        c.newApTimeSecond = seconds;
        shell::UserData::userInfo->charList.push_back(c);
        return shell::UserData::userInfo->charList.back();
    }
    // A countdown label under an icon of that name; it starts when shown.
    shell::ActingPowerTimeLabel* countdown(const std::string& iconName, bool stagePopup, GameObject* above = nullptr) {
        GameObject* icon = loop.create(iconName, above ? above->transform() : nullptr);
        GameObject* go = loop.create("TimeLabel", icon->transform());
        // The object is switched off before the components are added, so that isStagePopup is set
        // by the time the label starts. The test switches it on itself.
        go->setActive(false);
        go->addComponent<engine::ui::Label>();
        auto* c = go->addComponent<shell::ActingPowerTimeLabel>();
        c->isStagePopup = stagePopup;
        return c;
    }
    std::string text(shell::ActingPowerTimeLabel* c) { return c->gameObject()->getComponent<engine::ui::Label>()->text(); }
};

// Answers "leftIconSet" like the stage popup does.
struct PopupProbe : engine::Behaviour {
    // Describing the method makes it callable by its name, which is how the label can reach a
    // popup whose type it does not know.
    static void describe(engine::TypeInfo<PopupProbe>& t) {
        t.base<engine::Behaviour>();
        t.method("leftIconSet", &PopupProbe::leftIconSet);
    }
    void leftIconSet() { ++calls; }
    int calls = 0;
};

}  // namespace

ENGINE_DESCRIBED(PopupProbe)

TEST(ActingPowerTimeLabelText, MinutesAndSecondsOfTheRest) {
    // Minutes and seconds are both cut toward zero, so each carries its own sign: -65 gives -1 and
    // -5, shown as "-1 : -05". At -5 the minutes are 0 and the sign shows in the seconds alone.
    // The padding counts digits, not the sign.
    const std::pair<int, const char*> cases[] = {
        {300, "5 : 00"}, {7, "0 : 07"}, {-5, "0 : -05"}, {61, "1 : 01"}, {-65, "-1 : -05"}, {0, "0 : 00"}};
    for (const auto& [r, want] : cases) EXPECT_EQ(shell::ActingPowerTimeLabel::countdownText(r), want) << r;
}

TEST_F(SmallBehaviours, TheCountdownReadsItsHeroFromTheIconName) {
    addHero(0, 0);
    addHero(0, 293);
    // Icons of the hero window count from 1 and those of the stage popup from 0, so
    // "RoomCharIcon2" is index 1 and "Icon0" is index 0. The label shows 300 less the hero's
    // seconds: 300 - 293 = 7.
    auto* room = countdown("RoomCharIcon2", false);
    room->gameObject()->setActive(true);
    loop.step();
    EXPECT_EQ(room->unitIndex, 1);
    EXPECT_EQ(text(room), "0 : 07");
    auto* stage = countdown("Icon0", true);
    stage->gameObject()->setActive(true);
    loop.step();
    EXPECT_EQ(stage->unitIndex, 0);
    EXPECT_EQ(text(stage), "5 : 00");
    // The next step, 0.1 s on, shows the seconds the timer has counted since.
    shell::UserData::userInfo->charList[0].newApTimeSecond = 305;
    loop.stepSeconds(0.1);
    loop.step();
    EXPECT_EQ(text(stage), "0 : -05");
}

TEST_F(SmallBehaviours, ABadIconNameHidesTheCountdownWithAContentError) {
    addHero(0, 0);
    // In turn: no number, a letter for the number, a number below the first icon, a number beyond
    // the single hero, and an unknown prefix.
    for (const char* icon : {"RoomCharIcon", "RoomCharIconX", "RoomCharIcon0", "RoomCharIcon2", "Slot1"}) {
        auto* c = countdown(icon, false);
        // Without this the error of the name before would satisfy the check for this one.
        engine::log::clearCaptured();
        c->gameObject()->setActive(true);
        loop.step();
        EXPECT_FALSE(c->gameObject()->activeSelf()) << icon;
        EXPECT_TRUE(engine::log::capturedContains("content error")) << icon;
    }
}

TEST_F(SmallBehaviours, AHeroWithAPointTellsTheStagePopupAndHides) {
    engine::registerComponent<PopupProbe>("PopupProbe");
    addHero(2, 0);
    GameObject* popup = loop.create("StageSelectPopup");
    auto* probe = popup->addComponent<PopupProbe>();
    GameObject* level = popup;
    // Puts the icon under Party, Slots and Slot, so the popup is the label's fifth ancestor and
    // not its direct parent.
    for (const char* n : {"Party", "Slots", "Slot"}) level = loop.create(n, level->transform());
    auto* c = countdown("Icon0", true, level);
    // The potion is a sibling of the label under the same icon and must be hidden together with
    // it.
    GameObject* potion = loop.create("StaminaPotion", c->transform()->parent());
    c->gameObject()->setActive(true);
    loop.step();
    EXPECT_EQ(probe->calls, 1);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_FALSE(potion->activeSelf());
    // Thirty more steps show that the popup is told once and not again on each frame.
    loop.step(30);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(SmallBehaviours, AHeroWithAPointReselectsTheHeroWindowsHero) {
    addHero(0, 0);
    addHero(1, 0);
    // The label below is created outside this tree, so it cannot find the lodge by walking up its
    // own parents.
    GameObject* root = loop.create("GameScene");
    GameObject* ui = loop.create("UI Root", root->transform());
    GameObject* room = loop.create("CharRoomUI", ui->transform());
    auto* lodge = loop.create("Lodge", room->transform())->addComponent<shell::Lodge>();
    // The lodge already shows the hero with the point, index 1. It must be redrawn once, without a
    // reset and with the selection unchanged.
    lodge->selectCharIndex = 1;
    auto* c = countdown("RoomCharIcon2", false);
    c->gameObject()->setActive(true);
    loop.step();
    EXPECT_EQ(lodge->redrawCount, 1);
    EXPECT_EQ(lodge->selectCharIndex, 1);
    EXPECT_FALSE(lodge->lastReset);
    EXPECT_FALSE(c->gameObject()->activeSelf());
}

TEST_F(SmallBehaviours, TheCameraFitterKeepsTheDesignWidth) {
    struct Case {
        int w, h;
        float size;
    };
    // The two changed sizes give the same half width, size times aspect: 4.444 x 2 and 6.667 x
    // 1.333 are both about 8.89. At 16:9 the camera keeps its own 3, and so does 1136x640, whose
    // aspect of 1.775 is close enough to count as 16:9.
    const Case cases[] = {{1280, 720, 3.0f}, {1440, 720, 4.4444447f}, {1024, 768, 6.6666665f}, {1136, 640, 3.0f}};
    for (const Case& k : cases) {
        // The screen has to be set before the step in which the new camera is fitted.
        loop.world().screen() = {k.w, k.h};
        GameObject* go = loop.create("Camera");
        auto* cam = go->addComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 3;
        go->addComponent<shell::VelOthoCameraControl>();
        loop.step();
        EXPECT_NEAR(cam->orthographicSize, k.size, 1e-4) << k.w << "x" << k.h;
    }
    // With bIsNarrow off, a 4:3 screen leaves the size alone while a 2:1 screen is still fitted.
    // fittedSize needs no scene, so a bare component is enough.
    shell::VelOthoCameraControl wideOnly;
    wideOnly.bIsNarrow = false;
    EXPECT_FLOAT_EQ(wideOnly.fittedSize(4.0f / 3.0f, 3), 3);
    EXPECT_NEAR(wideOnly.fittedSize(2, 3), 4.444f, 1e-3);
}

TEST_F(SmallBehaviours, TheTimerStopsExactlyAtItsEnd) {
    auto* timer = loop.create("Timer")->addComponent<shell::Timer>();
    timer->timerSet(2);
    timer->timerStart();
    // The 200 steps make 6 s, well past the end at 2. Steps of 0.03 do not hit 2 exactly, since 66
    // of them give 1.98 and 67 give 2.01, so the value must be cut back to the end.
    for (int i = 0; i < 200; ++i) loop.stepSeconds(0.03);
    EXPECT_FLOAT_EQ(timer->curTime, 2);
    EXPECT_EQ(timer->runningRoutines("timer"), 0u);
}

TEST_F(SmallBehaviours, TimerStopKeepsTheValueAndTwoStartsCountTwice) {
    auto* one = loop.create("One")->addComponent<shell::Timer>();
    auto* two = loop.create("Two")->addComponent<shell::Timer>();
    for (auto* t : {one, two}) {
        t->timerSet(100);
        t->timerStart();
    }
    // A second start does not replace the first: both routines run and add to the same curTime,
    // which then grows twice as fast.
    two->timerStart();
    for (int i = 0; i < 10; ++i) loop.stepSeconds(0.1);
    EXPECT_NEAR(two->curTime, 2 * one->curTime, 1e-4);
    // Guards the comparison above, which would also hold if neither timer had moved.
    EXPECT_GT(one->curTime, 0.5f);
    one->timerStop();
    const float kept = one->curTime;
    loop.step(10);
    EXPECT_FLOAT_EQ(one->curTime, kept);
}

TEST(TestTimerText, FourIntegerDigitsAndTwoDecimals) {
    EXPECT_EQ(shell::testTimer::elapsedText(0), "0000.00");
    // The text is rounded to two decimals, not cut. The case below shows that four digits are a
    // minimum, so a longer number is not shortened.
    EXPECT_EQ(shell::testTimer::elapsedText(12.345f), "0012.35");
    EXPECT_EQ(shell::testTimer::elapsedText(12345.5f), "12345.50");
}

TEST_F(SmallBehaviours, TheElapsedLabelShowsTheTimeSinceItStarted) {
    GameObject* go = loop.create("Elapsed");
    auto* label = go->addComponent<engine::ui::Label>();
    go->addComponent<shell::testTimer>();
    loop.step();
    EXPECT_EQ(label->text().substr(0, 5), "0000.");
    // Ten steps of 0.25 s make 2.5 s. Only the front of the text is compared, as the short first
    // step may already have added some hundredths.
    for (int i = 0; i < 10; ++i) loop.stepSeconds(0.25);
    EXPECT_EQ(label->text().substr(0, 6), "0002.5");
}

TEST_F(SmallBehaviours, TheNewMarkBlinksEvery2Point4Seconds) {
    GameObject* go = loop.create("New");
    auto* sprite = go->addComponent<engine::ui::Sprite>();
    go->addComponent<shell::NewMark>();
    loop.step();
    const double dt = 0.05;
    auto run = [&](double seconds) {
        // The quotient is rounded because 0.3 / 0.05 comes out just under 6, and a bare cast would
        // run one step too few.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) loop.stepSeconds(dt);
    };
    // The checks fall at 0.8, 1.15, 2.05, 2.35 and 2.85 s after the first step: faded, held, back
    // to full, held, and 0.45 s into the next cycle.
    run(0.8);
    EXPECT_NEAR(sprite->alpha(), 0.2f, 0.02f);
    run(0.35);
    EXPECT_NEAR(sprite->alpha(), 0.2f, 0.02f);  // held
    run(0.9);
    EXPECT_NEAR(sprite->alpha(), 1.0f, 0.02f);
    run(0.3);
    EXPECT_NEAR(sprite->alpha(), 1.0f, 0.02f);
    run(0.5);
    EXPECT_LT(sprite->alpha(), 0.9f);  // the next cycle fades down again
}

TEST_F(SmallBehaviours, TheMarqueeRestartsFromZeroWithItsDelay) {
    GameObject* go = loop.create("Marquee");
    auto* m = go->addComponent<shell::AutoScrollView>();
    m->scrollSizeX = 100;
    // One leg takes 2 s and covers 100 units. The numbers below rest on a delay of 3 s before it,
    // so at 4 s the first leg is 1 s old and x is near -50.
    m->time = 2;
    auto x = [&] { return go->transform()->localPosition().x; };
    for (int i = 0; i < 40; ++i) loop.stepSeconds(0.05);  // 2 s: still in the delay
    EXPECT_FLOAT_EQ(x(), 0);
    for (int i = 0; i < 40; ++i) loop.stepSeconds(0.05);  // 4 s: halfway along leg 1
    EXPECT_NEAR(x(), -50, 8);
    // Switching off in the middle of a leg must drop both the position and the progress. A marquee
    // that merely paused would go on from about -50.
    go->setActive(false);
    loop.step();
    go->setActive(true);
    loop.stepSeconds(0.05);
    loop.stepSeconds(0.05);
    EXPECT_FLOAT_EQ(x(), 0);
    for (int i = 0; i < 50; ++i) loop.stepSeconds(0.05);
    EXPECT_NEAR(x(), 0, 1e-3);  // the delay again
    // The steps since it was switched on again add up to 0.1 + 2.5 + 1.5 = 4.1 s, which less the 3
    // s delay leaves 1.1 s.
    for (int i = 0; i < 30; ++i) loop.stepSeconds(0.05);
    EXPECT_LT(x(), -40);  // 1.1 s into leg 1
    for (int i = 0; i < 20; ++i) loop.stepSeconds(0.05);
    EXPECT_GT(x(), 90);  // leg 1 done, jumped to the far side for leg 3
}

TEST_F(SmallBehaviours, DestroyRotateAndTheChildCleaner) {
    GameObject* doomed = loop.create("Doomed");
    doomed->addComponent<shell::Destroy>();
    engine::Ref<GameObject> ref(doomed);
    // The object must live at 1.9 s and be gone at 2.2 s. The gap leaves room for rounding in the
    // summed steps around 2 s.
    for (int i = 0; i < 19; ++i) loop.stepSeconds(0.1);
    EXPECT_TRUE(ref);
    for (int i = 0; i < 3; ++i) loop.stepSeconds(0.1);
    EXPECT_FALSE(ref);

    GameObject* spinner = loop.create("Spinner");
    spinner->transform()->setLocalPosition({0, 4, 0});
    auto* rot = spinner->addComponent<shell::Rotate>();
    // The height is already taken from the transform when the component is added, so the position
    // has to be set first.
    EXPECT_FLOAT_EQ(rot->bottom, 4);
    for (int i = 0; i < 10; ++i) loop.stepSeconds(0.1);
    const engine::Vec3 forward = spinner->transform()->rotation() * engine::Vec3::forward();
    // Measures the heading about the vertical axis: after 1 s the forward direction has turned by
    // about 80 degrees.
    EXPECT_NEAR(std::atan2(forward.x, forward.z) * 180 / 3.14159265, 80, 1.5);

    GameObject* holder = loop.create("Holder");
    auto* cleaner = holder->addComponent<shell::CCashingCount>();
    engine::Ref<GameObject> leaf(loop.create("Leaf", holder->transform()));
    engine::Ref<GameObject> branch(loop.create("Branch", holder->transform()));
    // The twig gives the branch a child of its own, which is what spares it. The leaf has none and
    // is removed.
    loop.create("Twig", branch->transform());
    cleaner->cashingcheck();
    loop.step();
    EXPECT_EQ(cleaner->currentcashing, 1);
    EXPECT_FALSE(leaf);
    EXPECT_TRUE(branch);
}
