// The home camera's pinch, pan and mouse within its limits, stopped by open dialogs; the statue.
#include "HomeFixture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "territory/HeroStatue.h"
#include "territory/MainSceneCameraControl.h"

#include <gtest/gtest.h>

using engine::GameObject;
using territory::MainSceneCameraControl;

namespace tests {

namespace {

// Adds an orthographic camera with its control, and a dialog folder, to the home map. Tests create
// it as a local object, so one test can start afresh for each case.
struct HomeCamera : HomeFixture {
    engine::Camera* camera = nullptr;
    MainSceneCameraControl* control = nullptr;
    GameObject* dialogs = nullptr;

    HomeCamera() {
        dialogs = child(gameScene->transform()->find("UI Root"), "PopUpUI");
        // Closed at first, since an open dialog stops the gestures; the dialog test switches it
        // on.
        child(dialogs->transform(), "TextPopup21000")->setActive(false);
        GameObject* cam = child(map->transform(), "Main Camera");
        camera = cam->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3;
        control = cam->addComponent<MainSceneCameraControl>();
        loop.step();
    }
    engine::Input& in() { return loop.world().input(); }
    engine::Vec3 at() const { return control->transform()->localPosition(); }
    // Two fingers from x0/x1 to y0/y1 on one line, one frame each.
    void pinch(float from0, float from1, float to0, float to1) {
        in().pressPointer(1, {from0, 300});
        in().pressPointer(2, {from1, 300});
        loop.step();
        in().movePointer(1, {to0, 300});
        in().movePointer(2, {to1, 300});
        loop.step();
        in().releasePointer(1, {to0, 300});
        in().releasePointer(2, {to1, 300});
        loop.step(2);
    }
};

}  // namespace

TEST(HomeCameraControl, LimitsTightenAsTheViewWidens) {
    struct Case {
        float size, across, upDown;
    };
    // Both limits shrink by about 1.7692 for each unit of view size: from 3 to 3.5 the sideways
    // limit drops by 0.8846, from 2.3 to 1.4154, and at 4.3 it reaches 0.
    for (const Case& c : {Case{3, 2.3f, 4.0692f}, Case{3.5f, 1.4154f, 3.1846f}, Case{4.3f, 0, 1.7692f}}) {
        HomeCamera w;
        w.camera->orthographicSize = c.size;
        // Opposite corners far outside the limits show that both signs are held alike, while z
        // must stay untouched.
        for (engine::Vec3 p : {engine::Vec3{9, 9, -10}, engine::Vec3{-9, -9, -10}}) {
            w.control->transform()->setLocalPosition(p);
            w.control->LimitPos();
            EXPECT_NEAR(std::abs(w.at().x), c.across, 1e-3) << c.size;
            EXPECT_NEAR(std::abs(w.at().y), c.upDown, 1e-3) << c.size;
            EXPECT_FLOAT_EQ(w.at().z, -10);
        }
    }
}

TEST(HomeCameraControl, PinchingTogetherWidensTheViewUpToItsLimit) {
    HomeCamera w;
    // Off centre but within the limit of 2.3 at size 3, so that x ending at 0 below is the work of
    // the narrowing limit.
    w.control->transform()->setLocalPosition({2, 0, 0});
    w.pinch(100, 500, 101, 499);  // 400 apart, then 398: + 0.2
    EXPECT_NEAR(w.camera->orthographicSize, 3.2f, 1e-4);
    // The distance falls from 400 to 300, and 100 × 0.1 would give 13.2 without the limit.
    w.pinch(100, 500, 150, 450);  // + 10: held at 4.3, centred across
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 4.3f);
    EXPECT_NEAR(w.at().x, 0, 1e-5);
    w.pinch(150, 450, 100, 500);  // apart: - 10, held at 3
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 3);
}

TEST(HomeCameraControl, OneFingerPansOneFrameBehindTheFinger) {
    HomeCamera w;
    w.in().pressPointer(0, {500, 300});
    w.loop.step();
    w.in().movePointer(0, {400, 300});
    w.loop.step();
    EXPECT_FLOAT_EQ(w.at().x, 0);  // the first move only sets where the finger was
    // This frame applies the previous move, 500 to 400, which is 100 across and nothing in height.
    // The 20 downwards shows up only after the next move. The camera goes against the finger: left
    // and down on the screen gives plus x and plus y.
    w.in().movePointer(0, {300, 280});
    w.loop.step();
    EXPECT_NEAR(w.at().x, 100 * 0.006f, 1e-5);
    EXPECT_NEAR(w.at().y, 0, 1e-5);
    w.in().movePointer(0, {200, 280});
    w.loop.step();
    EXPECT_NEAR(w.at().x, 200 * 0.006f, 1e-5);
    EXPECT_NEAR(w.at().y, 20 * 0.006f, 1e-5);
}

TEST(HomeCameraControl, TheHeldMouseMovesByTheMouseAxesBesideOtherFingers) {
    HomeCamera w;
    w.in().pressPointer(0, {500, 300});
    w.in().pressPointer(1, {100, 100});
    w.in().pressPointer(2, {200, 100});
    w.loop.step();
    // The pointer moves by -10 and +5, which at 0.1 each makes the axes -1 and 0.5; the camera
    // takes them with the sign turned, giving 1.0 and -0.5.
    w.in().movePointer(0, {490, 305});
    w.loop.step();
    EXPECT_NEAR(w.at().x, 1.0f, 1e-5);  // shrinks by the axes: -(-10 × 0.1)
    EXPECT_NEAR(w.at().y, -0.5f, 1e-5);
}

TEST(HomeCameraControl, AnOpenDialogStopsPinchAndPan) {
    HomeCamera w;
    w.dialogs->transform()->find("TextPopup21000")->gameObject()->setActive(true);
    EXPECT_TRUE(w.control->isPopupIn());
    // The same pinch widens the view to 4.3 when no dialog is open.
    w.pinch(100, 500, 150, 450);
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 3);
    w.in().pressPointer(0, {500, 300});
    w.loop.step();
    // Several moves are needed because panning runs a frame behind: after a single one x would be
    // 0 even without a dialog. Unstopped, these three would bring it to 200 × 0.006 = 1.2.
    for (float x : {400.0f, 300.0f, 200.0f}) {
        w.in().movePointer(0, {x, 300});
        w.loop.step();
    }
    EXPECT_FLOAT_EQ(w.at().x, 0);
}

TEST(HomeStatue, OpensThePlunderRankingUnlessTheHeroRoomIsOn) {
    HomeFixture w;
    engine::Transform* ui = w.gameScene->transform()->find("UI Root");
    GameObject* ranking = w.child(w.child(ui, "RN_UI")->transform(), "Popup_PlunderRanking");
    // Hidden first, so that its being active at the end can only come from the touch.
    ranking->setActive(false);
    GameObject* room = w.child(ui, "CharRoomUI");
    auto* statue = w.child(w.map->transform(), "HeroStatue")->addComponent<territory::HeroStatue>();
    statue->OnTouch(nullptr);
    EXPECT_FALSE(ranking->activeSelf());  // the hero room is on
    // Only the room changes between the two touches, so it alone decides whether the ranking
    // opens.
    room->setActive(false);
    statue->OnTouch(nullptr);
    EXPECT_TRUE(ranking->activeSelf());
}

}  // namespace tests
