// The touch zoom-and-drag movers: the clamp factor at start, the orthographic bounds, the end of a
// pinch, drag bounds, the clamp sets and `targetLook`. Each step is one physics step: the tests
// feed the input, let a frame read it and then run the mover's step themselves (the mover is
// disabled so the loop's own physics steps leave it alone), except where the physics step itself
// is what is shown.
#include "bremto/BR_CameraZoomMover.h"
#include "bremto/EasyCameraMover.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "models/CameraZoomMover.h"

#include <gtest/gtest.h>

using engine::Vec2;
using engine::Vec3;
using models::CameraZoomMover;

namespace {

struct MoverWorld {
    engine::TestLoop loop;
    engine::GameObject* cam = nullptr;
    engine::Camera* camera = nullptr;

    explicit MoverWorld(int width = 1600, int height = 1000) {
        loop.world().screen() = {width, height};
        cam = loop.create("Game Camera");
        camera = cam->addComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;
    }
    template <class M>
    M* mover(int mapIndex = 0, bool battle = false) {
        auto* m = cam->addComponent<M>();
        m->mapIndex = mapIndex;
        m->isBattleCamera = battle;
        loop.step();  // start
        m->setEnabled(false);
        return m;
    }
    engine::Input& input() { return loop.world().input(); }
    // One frame reads the fed input, then the mover takes one step.
    void stepMover(engine::Behaviour* m) {
        loop.step();
        m->fixedUpdate();
    }
    Vec3 local() const { return cam->transform()->localPosition(); }
};

TEST(CameraMovers, TheBattleClampFactorFollowsTheScreenAtStart) {
    struct Case {
        int mapIndex, width, height;
        float sizeX;
    } cases[] = {{2, 1600, 1000, 2.125f}, {1, 1600, 1000, 1.58f}, {2, 1136, 640, 1.775f},
                 {1, 1136, 640, 1.755f}, {3, 1136, 640, 1.58f}, {0, 1136, 640, 1.58f}};
    for (const Case& c : cases) {
        MoverWorld w(c.width, c.height);
        auto* m = w.mover<CameraZoomMover>(c.mapIndex);
        EXPECT_NEAR(m->sizeX, c.sizeX, 1e-4f) << "set " << c.mapIndex << " on " << c.width << "x" << c.height;
        auto* lib = w.mover<models::bremto::BR_CameraZoomMover>(c.mapIndex);
        EXPECT_NEAR(lib->sizeX, c.sizeX, 1e-4f);
    }
}

TEST(CameraMovers, AnOrthographicZoomOnOrPastABoundIsNotApplied) {
    // The scroll changes the size by a / -5: from 10, -10 reaches the upper bound 12 exactly.
    struct Case {
        float scroll, size;
    } cases[] = {{-10, 10}, {-5, 11}, {-15, 10}, {5, 9}, {2.5f, 9.5f}, {10, 10}};
    for (const Case& c : cases) {
        MoverWorld w;
        auto* m = w.mover<CameraZoomMover>();
        m->zoomMin = 8.5f;
        m->zoomMax = 12;
        w.input().scroll(c.scroll);
        w.stepMover(m);
        EXPECT_FLOAT_EQ(w.camera->orthographicSize, c.size) << "scroll " << c.scroll;
        EXPECT_EQ(w.local(), Vec3{}) << "an orthographic zoom does not move the camera";
    }
}

TEST(CameraMovers, APinchZoomsAndLiftingOneFingerMovesNothingOnTheFirstStep) {
    MoverWorld w;
    auto* m = w.mover<CameraZoomMover>();
    engine::Input& in = w.input();
    in.pressPointer(0, {100, 100});
    in.pressPointer(1, {200, 100});
    w.stepMover(m);  // records both fingers
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 10);
    in.movePointer(0, {90, 100});
    in.movePointer(1, {210, 100});
    w.stepMover(m);  // spread by 10 + 10 pixels: size 10 - 20 x 0.1 / 10
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 9.8f);
    in.releasePointer(1, {210, 100});
    w.loop.step();  // the ended touch leaves the list one frame later
    in.movePointer(0, {50, 100});
    w.stepMover(m);
    EXPECT_EQ(w.local(), Vec3{}) << "the first one-finger step only records the finger";
    in.movePointer(0, {30, 80});
    w.stepMover(m);
    EXPECT_NEAR(w.local().x, 20 * 0.015f, 1e-5f);
    EXPECT_NEAR(w.local().y, 20 * 0.015f, 1e-5f);
}

TEST(CameraMovers, DragBoundsDropTheStepThatLeavesTheBoxAndKeepTheHeight) {
    MoverWorld w;
    w.cam->transform()->setPosition({0, 5, 0});
    engine::GameObject* bounds = w.loop.create("Bounds");
    auto* box = bounds->addComponent<engine::BoxCollider>();
    box->setSize({1, 20, 20});  // x within -0.5..0.5: a drag of 100 pixels left leaves it
    auto* m = w.mover<CameraZoomMover>();
    m->box = box;
    engine::Input& in = w.input();
    in.pressPointer(0, {500, 300});
    w.stepMover(m);
    in.movePointer(0, {600, 200});  // x: -1.5 (out of the box), y: +1.5 on the up axis (inside)
    w.stepMover(m);
    const Vec3 p = w.cam->transform()->position();
    EXPECT_FLOAT_EQ(p.x, 0) << "the x step leaves the box and is dropped";
    EXPECT_FLOAT_EQ(p.y, 5) << "dragging never changes the height";
    EXPECT_FLOAT_EQ(p.z, 0);
    in.movePointer(0, {620, 200});  // x: -0.3, inside
    w.stepMover(m);
    EXPECT_NEAR(w.cam->transform()->position().x, -0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(w.cam->transform()->position().y, 5);
}

TEST(CameraMovers, BattleClampSetsBoundTheDrag) {
    struct Case {
        int mapIndex;
        float size;
        Vec3 start;
        Vec2 drag;  // pixels, the camera moves the other way by 0.015 a pixel
        Vec3 end;
    } cases[] = {
        // Set 1 at size 30: x from 5.4 to -9.9 and y from 7.5 to -12, empty ranges: a value below the
        // lower end takes it, any other the upper end.
        {1, 30, {0, 0, 4}, {0, 0}, {5.4f, 7.5f, 4}},
        {1, 30, {20, 20, 4}, {0, 0}, {-9.9f, -12, 4}},
        // Set 2 at size 40 on a 16:10 screen: x within +-17, y within +-8.
        {2, 40, {0, 0, 3}, {-2000, -2000}, {17, 8, 3}},
        {2, 40, {0, 0, 3}, {100, 100}, {-1.5f, -1.5f, 3}},
        // Set 3 (map cameras only): the move in the camera's own axes, x and y clamped, z kept.
        {3, 10, {40, 20, 7}, {-100, 0}, {41.5f, 20, 7}},
        {3, 10, {40, 20, 7}, {0, 10000}, {40, 20, 7}},
    };
    for (const Case& c : cases) {
        MoverWorld w;
        w.camera->orthographicSize = c.size;
        w.cam->transform()->setLocalPosition(c.start);
        auto* m = w.mover<CameraZoomMover>(c.mapIndex, true);
        engine::Input& in = w.input();
        in.pressPointer(0, {500, 300});
        w.stepMover(m);
        in.movePointer(0, Vec2{500, 300} + c.drag);  // a resting finger still runs the clamp
        w.stepMover(m);
        const Vec3 l = w.local();
        EXPECT_NEAR(l.x, c.end.x, 1e-3f) << "set " << c.mapIndex;
        EXPECT_NEAR(l.y, c.end.y, 1e-3f) << "set " << c.mapIndex;
        EXPECT_NEAR(l.z, c.end.z, 1e-3f) << "set " << c.mapIndex;
    }
}

TEST(CameraMovers, TargetLookFramesTheTargetOnlyOnASubMap) {
    for (auto type : {CameraZoomMover::mapType::sub, CameraZoomMover::mapType::world, CameraZoomMover::mapType::ykutatu}) {
        MoverWorld w;
        auto* m = w.mover<CameraZoomMover>();
        m->type = type;
        engine::GameObject* target = w.loop.create("Target");
        target->transform()->setPosition({3, 1, 2});
        w.cam->transform()->setPosition({9, 9, 9});
        m->targetLook(target->transform());
        const Vec3 want = type == CameraZoomMover::mapType::sub ? Vec3{3, 35.4f, -46.2f} : Vec3{9, 9, 9};
        const Vec3 p = w.cam->transform()->position();
        EXPECT_NEAR(p.x, want.x, 1e-4f);
        EXPECT_NEAR(p.y, want.y, 1e-4f);
        EXPECT_NEAR(p.z, want.z, 1e-4f);
    }
}

TEST(CameraMovers, PerspectiveZoomStaysWithinTheTrackedHeight) {
    MoverWorld w;
    w.camera->orthographic = false;
    w.cam->transform()->setLocalEulerAngles({90, 0, 0});  // looking straight down
    auto* m = w.mover<CameraZoomMover>();
    m->zoomMin = 20;
    m->zoomMax = 40;
    w.input().scroll(1);  // 5 units down: height 28 -> 23
    w.stepMover(m);
    EXPECT_NEAR(m->cur_posY, 23, 1e-4f);
    EXPECT_NEAR(w.cam->transform()->position().y, -5, 1e-4f);
    w.input().scroll(1);  // would sink to 18, below zoomMin: refused
    w.stepMover(m);
    EXPECT_NEAR(m->cur_posY, 23, 1e-4f);
    EXPECT_NEAR(w.cam->transform()->position().y, -5, 1e-4f);
}

TEST(CameraMovers, ZoomAndDragRunInThePhysicsStep) {
    MoverWorld w;
    auto* m = w.cam->addComponent<CameraZoomMover>();
    w.loop.step();
    w.loop.clock().setTimeScale(0);  // no physics steps at all
    w.input().scroll(-1);
    w.loop.step(3);
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 10);
    w.loop.clock().setTimeScale(1);
    for (int i = 0; i < 3; ++i) {  // three frames of 1/60 s hold two or three steps of 0.02 s
        w.input().scroll(-1);
        w.loop.step();
    }
    EXPECT_GT(w.camera->orthographicSize, 10.3f);
    (void)m;
}

TEST(CameraMovers, TheEasyMoverPansAndEndsAPinchWithoutAJump) {
    MoverWorld w;
    auto* m = w.cam->addComponent<models::bremto::EasyCameraMover>();
    engine::Input& in = w.input();
    in.pressPointer(0, {100, 100});
    in.pressPointer(1, {200, 100});
    w.loop.step();
    in.movePointer(1, {300, 100});
    w.loop.step();
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 9);  // 100 pixels apart more: -1
    in.releasePointer(1, {300, 100});
    in.movePointer(0, {50, 100});
    w.loop.step();  // the ended finger is still listed
    const Vec3 before = w.local();
    w.loop.step();  // one finger: the pinch ends, the finger is recorded, nothing pans
    EXPECT_EQ(w.local(), before);
    in.movePointer(0, {40, 100});
    w.loop.step();
    EXPECT_NEAR(w.local().x - before.x, 0.1f, 1e-5f) << "only the last 10 pixels pan";
    (void)m;
}

}  // namespace
