// The library battle camera's effects: the shake loop, the stepped zoom, the look moves and their
// return, the pose before a skill, the focus and the hero look moves of `CameraPoovrint`.
#include "bremto/BR_CameraZoomMover.h"
#include "bremto/CameraPoovrint.h"
#include "engine/GameObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec3;
using models::bremto::BR_CameraZoomMover;

namespace {

// One orthographic camera on a 1600 x 1000 screen, with its mover already started. The shake
// camera and the anchors are static and outlive a test, so the constructor resets them before it
// creates anything.
struct EffectWorld {
    engine::TestLoop loop;
    engine::GameObject* cam = nullptr;
    engine::Camera* camera = nullptr;
    BR_CameraZoomMover* mover = nullptr;

    explicit EffectWorld(float size = 10, engine::Transform* parent = nullptr) {
        BR_CameraZoomMover::shakeCamera = {};
        BR_CameraZoomMover::cameraAnchorX = BR_CameraZoomMover::cameraAnchorY = 0;
        loop.world().screen() = {1600, 1000};
        cam = loop.create("Game Camera", parent);
        camera = cam->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = size;
        mover = cam->addComponent<BR_CameraZoomMover>();
        // Set before the first step, so that the mover has registered itself as `shakeCamera` by
        // the time the constructor ends.
        mover->isShake = true;
        loop.step();
    }
    Vec3 local() const { return cam->transform()->localPosition(); }
};

void expectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST(CameraEffects, TheShakeLoopRunsFourFramesAndRestartsWithoutAGap) {
    EffectWorld w;
    ASSERT_EQ(BR_CameraZoomMover::shakeCamera.get(), w.mover) << "a shake camera registers itself";
    w.mover->shakeLevel = 1;
    w.mover->shakeStart();
    // One round is four moves, each relative to the last: up by the level, down again, left, right
    // again. The second round begins in the very next frame.
    const Vec3 expected[] = {{0, 1, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {-1, 0, 0}, {0, 0, 0}};
    for (int f = 0; f < 8; ++f) {
        w.loop.step();
        expectNear(w.local(), expected[f], "frame " + std::to_string(f + 1));
    }
    // A changed level is picked up by the next move; a level of 0 ends the loop after its fourth.
    w.mover->shakeLevel = 2;
    w.loop.step();
    expectNear(w.local(), {0, 2, 0}, "the new level");
    // Three moves of this round are still to come and each reads the level anew, so they move by
    // 0. The camera therefore rests at y 2 instead of coming back to 0.
    w.mover->shakeLevel = 0;
    w.loop.step(6);
    expectNear(w.local(), {0, 2, 0}, "moves of 0 and no restart");
    EXPECT_EQ(w.mover->runningRoutines("cameraShake"), 0u);
}

TEST(CameraEffects, TheSteppedZoomEndsExactlyOnTheTargetWithTouchZoomOffUntilThen) {
    EffectWorld w(10);
    // The 6.7 between 10 and 3.3 is split into ten steps of 0.67, the first taken inside
    // startRoutine itself; nine more frames finish them. The exact comparison has to wait one
    // frame more, until the rounding error of the sum is gone.
    w.mover->startRoutine("zoomSet", engine::Value(3.3f));
    EXPECT_FALSE(w.mover->isZoom);
    EXPECT_NEAR(w.camera->orthographicSize, 10 - 0.67f, 1e-4f) << "the first step falls in the starting frame";
    w.loop.step(9);
    EXPECT_NEAR(w.camera->orthographicSize, 3.3f, 1e-4f);
    EXPECT_FALSE(w.mover->isZoom) << "touch zoom stays off until the frame after the tenth step";
    w.loop.step();
    EXPECT_EQ(w.camera->orthographicSize, 3.3f);
    EXPECT_TRUE(w.mover->isZoom);
}

TEST(CameraEffects, ALookMoveEndsFivePercentShortWithTheMoverDisabled) {
    EffectWorld w;
    // Only x and y count: 95 % of 10 and 20 gives 9.5 and 19, while the z of 99 is ignored. The
    // mover stays disabled for the length of the move, which other tests use to see whether a move
    // began.
    w.mover->cameraLookMove({10, 20, 99});
    EXPECT_FALSE(w.mover->enabled());
    w.loop.step(10);  // a frame to divide the offset, then ten steps one a frame
    EXPECT_FALSE(w.mover->enabled());
    w.loop.step();
    EXPECT_TRUE(w.mover->enabled());
    expectNear(w.local(), {9.5f, 19, 0}, "95 % of the way, local z kept");
}

TEST(CameraEffects, TheCriticalLookMoveComesBackAndItsSizeEndsWhereItBegan) {
    EffectWorld w(20);
    w.mover->cameraCriLMZ({10, 0, 0});
    w.loop.step(13);
    expectNear(w.local(), {9.5f, 0, 0}, "there");
    EXPECT_NEAR(w.camera->orthographicSize, 10.5f, 1e-4f);
    // The way back covers 95 % of 9.5, so 0.475 remains in x. The size does not fall short like
    // that: the 9.5 it lost is given back in full.
    w.loop.step(30);
    EXPECT_TRUE(w.mover->enabled());
    expectNear(w.local(), {0.475f, 0, 0}, "back 95 % of the way");
    EXPECT_NEAR(w.camera->orthographicSize, 20, 1e-4f);
}

TEST(CameraEffects, TheZoomingLookMoveIsIgnoredDuringAFocusOrWhileDisabled) {
    EffectWorld w(20);
    engine::GameObject* target = w.loop.create("Target");
    w.mover->skillFocus(target);
    w.mover->cameraLookMoveZoom({10, 0, 0});
    EXPECT_TRUE(w.mover->enabled()) << "no look move began";
    w.loop.step(20);
    EXPECT_EQ(w.camera->orthographicSize, 20);
    // The focus ends before the mover is disabled, so each guard is tested alone. The last call,
    // with neither in the way, shows that the same move does change the size.
    w.mover->skillFocusEnd();
    w.mover->setEnabled(false);
    w.mover->cameraLookMoveZoom({10, 0, 0});
    w.loop.step(20);
    EXPECT_EQ(w.camera->orthographicSize, 20);
    w.mover->setEnabled(true);
    w.mover->cameraLookMoveZoom({10, 0, 0});
    w.loop.step(20);
    EXPECT_NEAR(w.camera->orthographicSize, 6.7f, 1e-4f) << "20 - 14 x 0.95";
}

TEST(CameraEffects, TheFocusFollowsItsTargetOneFrameLateShiftedByTheAnchors) {
    EffectWorld w;
    engine::GameObject* target = w.loop.create("Target");
    target->transform()->setPosition({4, 3, 50});
    w.mover->skillFocus(target);
    w.loop.step();
    expectNear(w.local(), {4, 3, 0}, "projected onto the camera's plane");
    target->transform()->setPosition({6, 3, 50});
    w.loop.step();
    expectNear(w.local(), {4, 3, 0}, "one frame late");
    w.loop.step();
    expectNear(w.local(), {6, 3, 0}, "follows");
    BR_CameraZoomMover::cameraAnchorX = 0.1f;
    // Two frames leave room for the one-frame lag. The shift is 0.1 x 32 x 1.67 = 5.344, which
    // puts x at 11.344.
    w.loop.step(2);
    // The view is 32 x 20 at size 10 on a 16:10 screen; the measured width is -32 x 1.67.
    expectNear(w.local(), {6 + 3.2f * 1.67f, 3, 0}, "shifted by the anchor");
    w.mover->skillFocusEnd();
    EXPECT_EQ(BR_CameraZoomMover::cameraAnchorX, 0);
    // Ending the focus zeroes the anchor, yet the camera stays where it is; a focus still running
    // would pull it back to x 6.
    w.loop.step(2);
    expectNear(w.local(), {6 + 3.2f * 1.67f, 3, 0}, "stopped");
}

TEST(CameraEffects, ThePoseBeforeASkillIsRecordedOnceAndAReturnWithoutOneDoesNothing) {
    EffectWorld w(12);
    w.mover->skillEndReturnCameraPos();  // nothing recorded: no glide to the origin, no size 0
    w.loop.step(20);
    EXPECT_TRUE(w.mover->enabled());
    EXPECT_EQ(w.camera->orthographicSize, 12);
    w.cam->transform()->setPosition({2, 0, 0});
    w.mover->setStartCameraPosZoomSize();
    // The camera leaves the recorded pose, so a second recording would replace 2 and 12 with 8 and
    // 7. The return then covers 95 % of the 6 units from 8 to 2 and stops at 2.3.
    w.cam->transform()->setPosition({8, 0, 0});
    w.camera->orthographicSize = 7;
    w.mover->setStartCameraPosZoomSize();
    EXPECT_EQ(w.mover->skillStartCameraPos, (Vec3{2, 0, 0})) << "the first pose is kept";
    EXPECT_EQ(w.mover->skillStartCameraZoomSize, 12);
    w.mover->skillEndReturnCameraPos();
    // The pose is cleared as soon as the return starts, not when the glide ends.
    EXPECT_EQ(w.mover->skillStartCameraPos, Vec3{});
    w.loop.step(20);
    expectNear(w.local(), {2.3f, 0, 0}, "95 % of the way back");
    EXPECT_EQ(w.camera->orthographicSize, 12);
    w.mover->setStartCameraPosZoomSize();
    EXPECT_NEAR(w.mover->skillStartCameraPos.x, 2.3f, 1e-4f) << "a new pose after the return";
}

TEST(CameraEffects, ADestroyedShakeCameraCountsAsNone) {
    EffectWorld w;
    ASSERT_TRUE(BR_CameraZoomMover::shakeCamera);
    w.loop.world().destroy(w.cam);
    // The static handle reads as empty right after the destroy, without a step in between.
    EXPECT_FALSE(BR_CameraZoomMover::shakeCamera);
}

// The library's battle layout: hero slots under "Root" and the battle camera under
// "BattleMapRoot".
struct HeroLayout {
    EffectWorld w;
    std::vector<engine::Transform*> slots;
    HeroLayout() : w(10, nullptr) {
        engine::GameObject* root = w.loop.create("Root");
        engine::Transform* player = w.loop.create("GameB_Scene", root->transform())->transform();
        player = w.loop.create("UnitSet", player)->transform();
        player = w.loop.create("Player", player)->transform();
        for (int i = 1; i <= 17; ++i) slots.push_back(w.loop.create("Hero" + std::to_string(i), player)->transform());
        engine::GameObject* map = w.loop.create("BattleMapRoot");
        engine::Transform* parent = w.loop.create("MapInfo", map->transform())->transform();
        parent = w.loop.create("GameCameraParent", parent)->transform();
        w.cam->transform()->setParent(parent);
        w.cam->addComponent<models::bremto::CameraPoovrint>();
    }
    // `slot` runs from 1 to 17, so slot 5 is entry 4 of `slots`. A slot counts as filled once it
    // has a model below it; the position is set on the model, not on the slot.
    void fill(int slot, Vec3 at) {
        engine::GameObject* model = w.loop.create("13011004", slots[static_cast<size_t>(slot - 1)]);
        model->transform()->setPosition(at);
    }
    models::bremto::CameraPoovrint* events() { return w.cam->getComponent<models::bremto::CameraPoovrint>(); }
};

TEST(CameraEffects, UnitPosLooksAtAFilledSlotAndTreatsAnEmptyOneAsAnyHero) {
    {
        HeroLayout l;
        l.events()->unitPos(3);  // no filled slot: nothing
        EXPECT_TRUE(l.w.mover->enabled());
        l.fill(5, {20, 10, 0});
        l.events()->unitPos(5);
        EXPECT_FALSE(l.w.mover->enabled());
        l.w.loop.step(13);
        expectNear(l.w.local(), {19, 9.5f, 0}, "slot 5");
    }
    {
        // A fresh layout, so that slot 9 is the only filled one; with slot 5 still filled, the
        // expected position would not be certain.
        HeroLayout l;
        l.fill(9, {-20, 0, 0});
        l.events()->unitPos(2);  // empty: any filled slot, and only slot 9 is
        l.w.loop.step(13);
        expectNear(l.w.local(), {-19, 0, 0}, "an empty slot counts as index 0");
    }
}

}  // namespace
