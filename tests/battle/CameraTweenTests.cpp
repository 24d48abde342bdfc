// The battle camera tween: attaching itself to the map camera, moves that frame and face a target,
// resets that restore pose, game speed and background, and shakes in place.
#include "battle/BattleStage.h"
#include "battle/CameraTween.h"
#include "bremto/BHManager.h"
#include "bremto/ShakeLevel.h"
#include "bremto/cameraMoveInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"

#include <gtest/gtest.h>

#include <cmath>

using battle::BattleStage;
using battle::CameraTween;
using engine::GameObject;
using engine::Vec3;
using models::bremto::cameraMoveInfo;
using models::bremto::ShakeLevel;

namespace {

// One distance covers the whole vector, not each axis, and a distance equal to eps still passes.
// Euler angles are compared as plain numbers without wrapping: 30.005 against 30 passes at 1e-2,
// but 360 against 0 would fail.
bool near(Vec3 a, Vec3 b, float eps = 1e-3f) { return Vec3::distance(a, b) <= eps; }

// gtest builds a new fixture, and so a new loop, for each test. The statics on CameraTween and
// UserData outlive it, which is why SetUp and TearDown both deal with them.
class CameraTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        // A handle left from an earlier test would refer to a camera in a world that is gone.
        CameraTween::my.reset();
        shell::UserData::userSaveData = std::make_shared<shell::UserSaveData>("uuid", "id", "pw", "token");
        shell::UserData::userInfo = shell::UserInfo::Create();
    }
    void TearDown() override {
        shell::UserData::userInfo.reset();
        shell::UserData::userSaveData.reset();
        CameraTween::my.reset();
    }
    // "BattleMapRoot/Mapinfo/Camera/Game Camera" at a resting pose.
    GameObject* mapCamera() {
        root = loop.create("BattleMapRoot");
        auto* info = loop.create("Mapinfo", root->transform());
        auto* holder = loop.create("Camera", info->transform());
        camera = loop.create("Game Camera", holder->transform());
        // The parents stay at the origin here, so this local pose is also the world pose until a
        // test moves the root.
        camera->transform()->setLocalPosition({0, 10, -10});
        camera->transform()->setLocalEulerAngles({30, 0, 0});
        return camera;
    }
    engine::TestLoop loop;
    // Both pointers are overwritten by each mapCamera call, so a test that builds a second rig has
    // to destroy the first one beforehand.
    GameObject* root = nullptr;
    GameObject* camera = nullptr;
};

}  // namespace

TEST_F(CameraTweenTest, MyAttachesToTheMapCameraOnceAndAfreshAfterADisable) {
    EXPECT_EQ(CameraTween::My(), nullptr);
    loop.create("BattleMapRoot");
    EXPECT_EQ(CameraTween::My(), nullptr) << "no camera child";
    // The bare root has to go at once, because no frame runs before mapCamera creates another
    // object with the same name, and a lookup by name could still return the old one.
    loop.world().destroyImmediate(GameObject::find("BattleMapRoot"));
    mapCamera();
    CameraTween* first = CameraTween::My();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject(), camera);
    EXPECT_EQ(first->startPos, Vec3(0, 10, -10));
    EXPECT_NEAR(first->rot.x, 30, 1e-3);
    EXPECT_EQ(CameraTween::My(), first);
    // A pose unlike the resting one tells a newly captured startPos from one kept over from the
    // first attachment.
    camera->transform()->setLocalPosition({1, 2, 3});
    first->setEnabled(false);
    CameraTween* fresh = CameraTween::My();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->startPos, Vec3(1, 2, 3)) << "the pose of that moment";
}

// Covers the end point, the easing, the facing on the way and the clean-up of the finished tween,
// then a null target, which must start no tween.
TEST_F(CameraTweenTest, MoveFramesTheTargetAlongItsOwnAxesFacingItWithEaseOut) {
    mapCamera();
    auto* target = loop.create("Unit");
    target->transform()->setPosition({10, 0, 0});
    target->transform()->setEulerAngles({0, 90, 0});  // forward +x, right -z
    CameraTween::My()->move(target, cameraMoveInfo(1, {0, 2, -5}));
    const Vec3 start = camera->transform()->position();
    // The offset is read in the target's axes: -5 along its forward (+x) gives x = 10 - 5 = 5, and
    // 2 along its up gives y = 2.
    const Vec3 end = {5, 2, 0};
    // The first step lets the tween start and the second carries it 0.2 s into its 1 s. The usual
    // exponential ease-out, 1 - 2^(-10t), gives 0.75 at t = 0.2, just over the 0.7 asked for
    // below.
    loop.stepSeconds(0.2);
    loop.stepSeconds(0.2);
    Vec3 mid = camera->transform()->position();
    // Exponential ease-out: most of the way after a fifth of the time.
    EXPECT_GT(Vec3::distance(start, mid), 0.7f * Vec3::distance(start, end));
    // Taken from the camera's place in mid-move, not from its end point, so the facing has to be
    // renewed while the camera travels.
    Vec3 toTarget = (target->transform()->position() - mid).normalized();
    EXPECT_TRUE(near(camera->transform()->forward(), toTarget, 0.02f)) << "facing it during the move";
    // Another full second takes the move past its end whatever the start frame cost.
    for (int i = 0; i < 10; ++i) loop.stepSeconds(0.1);
    EXPECT_TRUE(near(camera->transform()->position(), end));
    EXPECT_EQ(engine::tween::count(camera), 0);
    CameraTween::My()->move(nullptr, cameraMoveInfo(1, {}));  // no target: nothing
    EXPECT_EQ(engine::tween::count(camera), 0);
}

TEST_F(CameraTweenTest, ResetReturnsToTheRestingPoseAndSetsTheGameSpeedAtOnce) {
    for (float speed : {1.0f, 1.7f, 2.4f}) {
        mapCamera();
        shell::UserData::userInfo->setGameSpeed(speed);
        CameraTween* tween = CameraTween::My();
        // The camera is moved away after My() has recorded the resting pose; done earlier, this
        // pose would itself become the one to return to.
        camera->transform()->setLocalPosition({4, 4, 4});
        camera->transform()->setLocalEulerAngles({0, 45, 0});
        loop.clock().setTimeScale(0.5);  // a unit slowed the game
        tween->reset();
        // Checked before a frame runs, so the speed has to come from reset() itself and not from
        // the end of its tween.
        EXPECT_DOUBLE_EQ(loop.clock().timeScale(), speed);
        loop.step(2);
        // After two frames the camera must still be on its way, which rules out a reset that jumps
        // straight to the pose.
        EXPECT_FALSE(near(camera->transform()->localPosition(), {0, 10, -10}));
        loop.stepUntil([&] { return engine::tween::count(camera) == 0; }, 200);
        EXPECT_TRUE(near(camera->transform()->localPosition(), {0, 10, -10})) << speed;
        EXPECT_TRUE(near(camera->transform()->localEulerAngles(), {30, 0, 0}, 1e-2f)) << speed;
        EXPECT_EQ(engine::log::capturedCount("[error]"), 0u) << "resetBack without a stage does nothing";
        // The next pass builds a rig with the same names, so this one is removed immediately and
        // the static handle to its camera is dropped.
        loop.world().destroyImmediate(root);
        CameraTween::my.reset();
    }
}

TEST_F(CameraTweenTest, ResetBackRestoresTheBackgroundAndAMoveCancelsARunningReset) {
    mapCamera();
    auto* registry = loop.create("BH")->addComponent<models::bremto::BHManager>();
    auto dark = std::make_shared<engine::Material>("Dark");
    // The first material of the pair is the one setBackScreen puts on the ground, as the check
    // against dark below shows.
    registry->materialsDic["BackScreen"] = {dark, std::make_shared<engine::Material>("Light")};
    auto* stage = root->addComponent<BattleStage>();
    auto* ground = loop.create("Ground", loop.create("MapTexture", root->transform())->transform());
    auto* r = ground->addComponent<engine::Renderer>();
    auto own = std::make_shared<engine::Material>("Ground");
    r->setSharedMaterial(own);
    auto* unit = loop.create("Unit");
    unit->transform()->setPosition({0, 0, 20});
    CameraTween* tween = CameraTween::My();

    stage->setBackScreen();
    tween->reset();
    loop.step(3);
    // Started three frames into the reset, the move must end that tween together with its
    // completion step, or the background would come back while the unit is still framed.
    tween->move(unit, cameraMoveInfo(0.5f, {0, 1, -4}));
    for (int i = 0; i < 60; ++i) loop.step();
    EXPECT_EQ(r->sharedMaterial(), dark) << "the cancelled reset's resetBack never came";
    EXPECT_TRUE(stage->isBlackScreen);
    // The speed was set when reset() was called, so cancelling the tween does not undo it. No
    // speed was chosen in this test, hence the default.
    EXPECT_DOUBLE_EQ(loop.clock().timeScale(), shell::UserSaveData::kDefaultGameSpeed);

    tween->reset();
    loop.stepUntil([&] { return engine::tween::count(camera) == 0; }, 200);
    loop.step();
    EXPECT_EQ(r->sharedMaterial(), own);
    EXPECT_FALSE(stage->isBlackScreen);
}

TEST_F(CameraTweenTest, StartPosSetMovesOnlyTheLocalRestingPosition) {
    mapCamera();
    // The shifted root makes local and world positions differ: local x = 3 must end up at world x
    // = 103.
    root->transform()->setPosition({100, 0, 0});
    CameraTween* tween = CameraTween::My();
    tween->startPosSet({3, 6, 9});
    EXPECT_NEAR(tween->rot.x, 30, 1e-3);
    tween->reset();
    loop.stepUntil([&] { return engine::tween::count(camera) == 0; }, 200);
    EXPECT_TRUE(near(camera->transform()->localPosition(), {3, 6, 9}));
    EXPECT_TRUE(near(camera->transform()->position(), {103, 6, 9}));
    EXPECT_TRUE(near(camera->transform()->localEulerAngles(), {30, 0, 0}, 1e-2f));
}

TEST_F(CameraTweenTest, ShakeStaysInsideTheShrinkingBoundsAndEndsAtTheStart) {
    mapCamera();
    CameraTween* tween = CameraTween::My();
    const Vec3 start = camera->transform()->localPosition();
    tween->shake(loop.create("Anyone"), ShakeLevel(0.4f, 0.5f));
    loop.step();  // the tween starts on the next frame
    double elapsed = 0;
    bool moved = false;
    while (engine::tween::count(camera) > 0) {
        loop.step();
        elapsed += loop.clock().deltaTime();
        Vec3 off = camera->transform()->localPosition() - start;
        // The permitted offset falls in a straight line from 0.4 to 0 over 0.5 s, so at 0.25 s it
        // is 0.2. The max keeps it from turning negative when the last frame overshoots, and 1e-4
        // absorbs rounding.
        float bound = 0.4f * static_cast<float>(std::max(0.0, 1 - elapsed / 0.5)) + 1e-4f;
        EXPECT_LE(std::fabs(off.x), bound);
        EXPECT_LE(std::fabs(off.y), bound);
        EXPECT_FLOAT_EQ(off.z, 0);
        // Without this flag a shake that never moved the camera would satisfy every bound.
        moved = moved || std::fabs(off.x) > 1e-3f;
        // Ends the test if the tween never finishes; the while loop has no other limit.
        ASSERT_LT(elapsed, 1.0);
    }
    EXPECT_TRUE(moved);
    // Exact equality, since the shake has to put the stored start back and not merely fade out
    // near it.
    EXPECT_EQ(camera->transform()->localPosition(), start);
}

TEST_F(CameraTweenTest, AShakeLeavesARunningMoveGoing) {
    mapCamera();
    CameraTween* tween = CameraTween::My();
    auto* unit = loop.create("Unit");
    unit->transform()->setPosition({0, 0, 30});
    tween->move(unit, cameraMoveInfo(1, {0, 0, -5}));
    loop.step(3);
    tween->shake(unit, ShakeLevel(0.1f, 0.2f));
    // The move and the shake run side by side as two tweens on the camera.
    EXPECT_EQ(engine::tween::count(camera), 2);
    loop.stepUntil([&] { return engine::tween::count(camera) == 0; }, 400);
    // The unit is unrotated, so the end is z = 30 - 5 = 25. The tolerance is wider than elsewhere
    // because the shake displaced the camera during the move.
    EXPECT_TRUE(near(camera->transform()->position(), {0, 0, 25}, 0.05f));
}
