// The camera actions and screen fades, the vector actions and the turning-rate action.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/action/plexacamera/FadeOut.h"
#include "statemachine/action/plexacamera/GetMainCamera.h"
#include "statemachine/action/plexacamera/SetFieldOfView.h"
#include "statemachine/action/plexatransform/GetAngularVelocity.h"
#include "statemachine/action/plexavector3/Angle.h"
#include "statemachine/action/plexavector3/SignAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace sm = StateMachine;
namespace cam = StateMachine::Action::PlexaCamera;
namespace vec = StateMachine::Action::PlexaVector3;

namespace {

// Drives the camera, vector and turning actions, mostly by calling OnEnter and OnUpdate on a lone
// node and reading its store field. The first fade test instead runs a whole state machine on a
// scene object, because it checks when an event is sent. Time moves only when a test steps the
// loop, so the fade tests choose the elapsed seconds themselves. Expected angles are in degrees
// for one vector action and in radians for the other and for the turning rate.
constexpr float kPi = std::numbers::pi_v<float>;

TEST(CameraActions, FadeOutSendsItsEventOnceItsTimeIsPastAndAtEveryStepAfter) {
    engine::TestLoop loop;
    auto asset = std::make_shared<sm::StateMachine>();
    asset->name = "Fade";
    asset->AddState<sm::AnyState>("Any", "any");
    auto* s = asset->AddState("Dark", "dark");
    s->isDefaultState = true;
    auto* fade = s->AddAction<cam::FadeOut>();
    fade->delay->SetValue(1.0f);
    fade->time->SetValue(2.0f);
    fade->color->SetValue(engine::Color{0, 0, 0, 1});
    fade->finishEvent->SetValue("dark");
    auto* r = loop.create("Screen")->addComponent<sm::StateMachineBehaviour>();
    std::vector<int> frames;
    int frame = 0;
    // The handler captures frame by reference, and the loop below counts with the same variable,
    // so each event is recorded under the frame being stepped.
    r->onReceiveEvent.add([&](const std::string& e) {
        if (e == "dark") frames.push_back(frame);
    });
    r->SetStateMachine(asset);
    for (frame = 1; frame <= 600; ++frame) loop.stepSeconds(1.0 / 60);
    ASSERT_FALSE(frames.empty());
    // The event falls due after delay plus time, 1 + 2 = 3 seconds, yet it is expected near frame
    // 540 rather than 180. That fits an action updated on one frame in three and counting 1/60 of
    // a second each time: 180 updates take 540 frames. The spacing of 3 checked below agrees with
    // this.
    EXPECT_NEAR(frames.front(), 540, 6);
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], 3);
}

TEST(CameraActions, FadeColourStaysClearThroughTheDelayAndReachesTheColour) {
    engine::TestLoop loop;
    auto fade = sm::makeNode<cam::FadeOut>();
    fade->delay->SetValue(1.0f);
    fade->time->SetValue(2.0f);
    fade->color->SetValue(engine::Color{1, 0, 0, 1});
    fade->OnEnter();
    struct Case {
        double seconds;
        float alpha;
    } cases[] = {{0.5, 0}, {0.5, 0}, {1.0, 0.5f}, {5.0, 1}};
    // The steps add up, since the same node runs through all the cases: the totals are 0.5, 1, 2
    // and 7 seconds. Alpha is (total - delay) / time held between 0 and 1, so 2 seconds give (2 -
    // 1) / 2 = 0.5 and 7 seconds stop at 1.
    for (const Case& c : cases) {
        loop.stepSeconds(c.seconds);
        fade->OnUpdate();
        EXPECT_NEAR(fade->colorLerp.a, c.alpha, 1e-4f) << c.seconds;
    }
    // A complete fade does not finish the action, so it can go on holding the colour.
    EXPECT_FALSE(fade->IsFinished());
}

TEST(CameraActions, FieldOfViewWithEveryFrameOverridesOtherChangesAndAMissingCameraDisables) {
    engine::TestLoop loop;
    auto* eye = loop.create("Eye");
    auto* camera = eye->addComponent<engine::Camera>();
    auto a = sm::makeNode<cam::SetFieldOfView>();
    a->gameObject->SetValue(eye);
    a->fieldOfView->SetValue(30.0f);
    a->everyFrame = true;
    a->OnEnter();
    // Another writer's value, which the next update must replace with 30.
    camera->fieldOfView = 80;
    a->OnUpdate();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 30);

    engine::log::clearCaptured();
    auto b = sm::makeNode<cam::SetFieldOfView>();
    b->gameObject->SetValue(loop.create("Blind"));
    b->OnEnter();
    EXPECT_FALSE(b->enabled);
    EXPECT_EQ(engine::log::capturedCount("Missing Component! StateMachine.Action.PlexaCamera.SetFieldOfView requires the "
                                         "Camera component on the GameObject. Action disabled! If you added"),
              1u);
}

TEST(CameraActions, GetMainCameraWritesNoneWithoutOne) {
    engine::TestLoop loop;
    auto a = sm::makeNode<cam::GetMainCamera>();
    // Filled beforehand so that a null result proves the action wrote to the field and did not
    // merely leave it empty.
    a->store->SetValue(loop.create("Old"));
    a->OnEnter();
    EXPECT_EQ(a->store->Value(), nullptr);
}

TEST(VectorActions, AngleIsInDegreesAndAZeroVectorGivesNinety) {
    struct Case {
        engine::Vec3 from, to;
        float degrees;
    } cases[] = {{{1, 0, 0}, {0, 0, 0}, 90}, {{1, 0, 0}, {-1, 0, 0}, 180}, {{2, 0, 0}, {0, 0, 5}, 90}, {{1, 1, 0}, {1, 0, 0}, 45}};
    // Length plays no part, as (2, 0, 0) and (0, 0, 5) still give 90. A zero vector has a dot
    // product of 0 with anything, and 90 degrees is the angle whose cosine is 0.
    for (const Case& c : cases) {
        auto a = sm::makeNode<vec::Angle>();
        a->from->SetValue(c.from);
        a->to->SetValue(c.to);
        a->OnEnter();
        EXPECT_NEAR(a->store->Value(), c.degrees, 1e-3f);
    }
}

TEST(VectorActions, SignAngleIsSignedAboutUpAndAZeroTargetKeepsItRunning) {
    struct Case {
        engine::Vec3 from, to;
        float radians;
        bool finished;
    } cases[] = {{{1, 0, 0}, {0, 0, 1}, -kPi / 2, true}, {{0, 0, 1}, {1, 0, 0}, kPi / 2, true}, {{1, 0, 0}, {0, 0, 0}, 0, false}};
    // The sign follows the cross product measured against up: (1, 0, 0) x (0, 0, 1) = (0, -1, 0)
    // points away from up, so the angle is negative, and swapping the two vectors turns it
    // positive. For a zero target 0 is stored and the action keeps running.
    for (const Case& c : cases) {
        auto a = sm::makeNode<vec::SignAngle>();
        a->from->SetValue(c.from);
        a->to->SetValue(c.to);
        a->up->SetValue(engine::Vec3{0, 1, 0});
        // A start value that no case expects, so the 0 in the last case must have been written.
        a->store->SetValue(7.0f);
        a->OnEnter();
        EXPECT_NEAR(a->store->Value(), c.radians, 1e-5f);
        EXPECT_EQ(a->IsFinished(), c.finished);
    }
    auto a = sm::makeNode<vec::SignAngle>();
    a->from->SetValue(engine::Vec3{1, 0, 0});
    a->up->SetValue(engine::Vec3{0, 1, 0});
    a->OnEnter();
    // The target arrives only after entry. The action is still running at that point, so a later
    // update can produce the angle.
    a->to->SetValue(engine::Vec3{0, 0, 1});
    a->OnUpdate();
    EXPECT_NEAR(a->store->Value(), -kPi / 2, 1e-5f);
}

TEST(TurnActions, TurningRateTowardATargetBehindAndAbove) {
    engine::TestLoop loop;
    auto* self = loop.create("Self");
    auto* mark = loop.create("Mark");
    struct Case {
        engine::Vec3 at;
        float rate;
    } cases[] = {{{0, 0, -4}, kPi / 0.5f}, {{0, 6, 0}, 0}, {{3, 0, 0}, kPi / 2 / 0.5f}, {{-3, 0, 0}, -kPi / 2 / 0.5f}};
    // The rate is the signed angle to the target divided by the response time. The object sits at
    // the origin facing +z, so a mark at (3, 0, 0) is a quarter turn away: (pi / 2) / 0.5 = pi per
    // second, and the opposite side gives -pi. A mark straight above has no sideways direction to
    // turn to, so the rate is 0.
    for (const Case& c : cases) {
        mark->transform()->setPosition(c.at);
        auto a = sm::makeNode<StateMachine::Action::PlexaTransform::GetAngularVelocity>();
        a->gameObject->SetValue(self);
        a->target->SetValue(mark);
        a->responseTime->SetValue(0.5f);
        a->OnEnter();
        EXPECT_NEAR(a->store->Value(), c.rate, 1e-4f);
    }
}

}  // namespace
