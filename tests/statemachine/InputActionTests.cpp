// The actions that copy the device's input into parameters: keys, virtual buttons and axes by
// name, mouse buttons, the mouse position with what lies under it, touches, acceleration and the
// axis reset.
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "statemachine/action/GetAcceleration.h"
#include "statemachine/action/GetAxis.h"
#include "statemachine/action/GetAxisRaw.h"
#include "statemachine/action/GetButton.h"
#include "statemachine/action/GetButtonDown.h"
#include "statemachine/action/GetButtonUp.h"
#include "statemachine/action/GetKey.h"
#include "statemachine/action/GetKeyDown.h"
#include "statemachine/action/GetKeyUp.h"
#include "statemachine/action/GetMouseButton.h"
#include "statemachine/action/GetMouseButtonDown.h"
#include "statemachine/action/GetMousePosition.h"
#include "statemachine/action/GetTouch.h"
#include "statemachine/action/GetTouchCount.h"
#include "statemachine/action/ResetInputAxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sm = StateMachine;
namespace act = StateMachine::Action;

namespace {

// Jump has two keys, one of them the primary mouse button. With sensitivity 4 the smoothed axis
// gains 4/60 in each frame that `right` is held, so it is full after 15 frames.
constexpr const char* kTable = R"({
  "buttons": {"Jump": ["space", "mouse 0"]},
  "axes": {"Horizontal": {"negative": ["left"], "positive": ["right"], "gravity": 2, "sensitivity": 4}}
})";

// A name-reading action with an empty name and a store already holding a value, and a test that
// the store still holds it.
struct EmptyName {
    const char* type;
    const char* field;
    std::function<std::unique_ptr<sm::StateAction>()> make;
    std::function<bool(sm::StateAction&)> untouched;
};

// Both lambdas use the same `A`, which is what makes the unchecked downcast valid. The store
// starts as true, so that a false written over it would show.
template <class A>
EmptyName emptyBool(const char* type, const char* field) {
    return {type, field,
            [] {
                auto a = sm::makeNode<A>();
                a->store->SetValue(true);
                return std::unique_ptr<sm::StateAction>(std::move(a));
            },
            [](sm::StateAction& a) { return static_cast<A&>(a).store->Value(); }};
}

TEST(InputActions, AnEmptyNameDisablesTheActionWithItsMessageAndWritesNothing) {
    engine::TestLoop loop;
    loop.world().input().pressKey("space");
    loop.step();
    const EmptyName cases[] = {
        emptyBool<act::GetKey>("GetKey", "keyName"),
        emptyBool<act::GetButtonUp>("GetButtonUp", "buttonName"),
        {"GetAxisRaw", "axisName",
         [] {
             auto a = sm::makeNode<act::GetAxisRaw>();
             a->store->SetValue(7.0f);
             return std::unique_ptr<sm::StateAction>(std::move(a));
         },
         [](sm::StateAction& a) { return static_cast<act::GetAxisRaw&>(a).store->Value() == 7.0f; }},
    };
    for (const EmptyName& c : cases) {
        SCOPED_TRACE(c.type);
        // Makes the count of 1 below belong to this case alone.
        engine::log::clearCaptured();
        auto a = c.make();
        a->OnEnter();
        EXPECT_FALSE(a->enabled);
        EXPECT_FALSE(a->IsFinished());
        EXPECT_TRUE(c.untouched(*a));
        // For the first case this is `Could not execute StateMachine.Action.GetKey, because the
        // keyName parameter is empty. Action disabled!`, and it must be logged exactly once.
        EXPECT_EQ(engine::log::capturedCount(std::string("Could not execute StateMachine.Action.") + c.type +
                                             ", because the " + c.field + " parameter is empty. Action disabled!"),
                  1u);
    }
}

// The actions are called by hand instead of by a machine, so the test decides which step each call
// sees. A press or release comes before `step()`, and the actions read it afterwards.
TEST(InputActions, KeyActionsWriteAtEntryAndAtEveryStepAndNeverFinish) {
    engine::TestLoop loop;
    auto& in = loop.world().input();
    auto held = sm::makeNode<act::GetKey>();
    auto down = sm::makeNode<act::GetKeyDown>();
    auto up = sm::makeNode<act::GetKeyUp>();
    for (sm::StringParameter* name : {held->keyName.get(), down->keyName.get(), up->keyName.get()})
        name->SetValue("space");
    in.pressKey("space");
    loop.step();
    held->OnEnter();
    down->OnEnter();
    up->OnEnter();
    // One row per frame: pressed, still held, released, idle. `down` is true only in the frame of
    // the press and `up` only in that of the release.
    struct Frame {
        bool held, down, up;
    } expected[] = {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        // Frame 0 checks what `OnEnter` wrote; later frames step first and then check `OnUpdate`.
        if (f > 0) {
            if (f == 2) in.releaseKey("space");
            loop.step();
            held->OnUpdate();
            down->OnUpdate();
            up->OnUpdate();
        }
        EXPECT_EQ(held->store->Value(), expected[f].held);
        EXPECT_EQ(down->store->Value(), expected[f].down);
        EXPECT_EQ(up->store->Value(), expected[f].up);
    }
    EXPECT_FALSE(held->IsFinished() || down->IsFinished() || up->IsFinished());
}

TEST(InputActions, VirtualButtonsAndAxesComeFromTheInputTable) {
    engine::TestLoop loop;
    loop.writeContent("input.json", kTable);
    // The table is written before the restart, so that the world starts with it, and `in` is
    // fetched only afterwards, from the restarted world.
    loop.restart();
    auto& in = loop.world().input();
    auto jump = sm::makeNode<act::GetButton>();
    jump->buttonName->SetValue("Jump");
    auto jumped = sm::makeNode<act::GetButtonDown>();
    jumped->buttonName->SetValue("Jump");
    auto landed = sm::makeNode<act::GetButtonUp>();
    landed->buttonName->SetValue("Jump");
    auto smooth = sm::makeNode<act::GetAxis>();
    smooth->axisName->SetValue("Horizontal");
    auto raw = sm::makeNode<act::GetAxisRaw>();
    raw->axisName->SetValue("Horizontal");

    in.pressPointer(0, {10, 10});  // the mouse button is one of the button's keys
    in.pressKey("right");
    loop.step();
    for (sm::StateAction* a : std::initializer_list<sm::StateAction*>{jump.get(), jumped.get(), landed.get(), smooth.get(), raw.get()})
        a->OnEnter();
    EXPECT_TRUE(jump->store->Value());
    EXPECT_TRUE(jumped->store->Value());
    EXPECT_FALSE(landed->store->Value());
    EXPECT_NEAR(smooth->store->Value(), 4.0f / 60, 1e-5f);  // sensitivity 4 a second, one frame in
    // The raw axis does not ramp: it is 1 in the very first frame.
    EXPECT_FLOAT_EQ(raw->store->Value(), 1);

    in.pressKey("space");  // its other key: still held, not pressed again
    loop.step();
    for (sm::StateAction* a : std::initializer_list<sm::StateAction*>{jump.get(), jumped.get(), landed.get(), smooth.get()})
        a->OnUpdate();
    EXPECT_TRUE(jump->store->Value());
    EXPECT_FALSE(jumped->store->Value());
    EXPECT_FALSE(landed->store->Value());
    EXPECT_NEAR(smooth->store->Value(), 8.0f / 60, 1e-5f);

    // Both keys are let go before the step; with either still down, Jump would stay held.
    in.releasePointer(0, {10, 10});
    in.releaseKey("space");
    loop.step();
    jump->OnUpdate();
    landed->OnUpdate();
    EXPECT_FALSE(jump->store->Value());
    EXPECT_TRUE(landed->store->Value());
    EXPECT_FALSE(jump->IsFinished() || landed->IsFinished());
}

// The button is down before entry, yet `OnEnter` leaves both stores false. There is no step
// between entry and update, so the update reads the same input, and `down` still sees the press of
// that frame.
TEST(InputActions, MouseButtonsAreReadOnlyAtTheStepsAfterEntry) {
    engine::TestLoop loop;
    auto& in = loop.world().input();
    in.pressPointer(0, {50, 50});
    loop.step();
    auto held = sm::makeNode<act::GetMouseButton>();
    auto down = sm::makeNode<act::GetMouseButtonDown>();
    held->OnEnter();
    down->OnEnter();
    EXPECT_FALSE(held->store->Value());
    EXPECT_FALSE(down->store->Value());
    held->OnUpdate();
    down->OnUpdate();
    EXPECT_TRUE(held->store->Value());
    EXPECT_TRUE(down->store->Value());
    held->button->SetValue(1);  // only the primary button exists
    held->OnUpdate();
    EXPECT_FALSE(held->store->Value());
    EXPECT_FALSE(held->IsFinished());
}

TEST(InputActions, MousePositionKeepsTheLastHitOverEmptySpace) {
    engine::TestLoop loop;
    auto& in = loop.world().input();
    auto* eye = loop.create("Eye");
    eye->setTag("MainCamera");
    eye->addComponent<engine::Camera>();
    auto* crate = loop.create("Crate");
    // The crate stands straight ahead of the camera with its centre at z = 10. The box reaches
    // half a unit towards the camera, so the ray meets it at 10 - 0.5 = 9.5.
    crate->transform()->setPosition({0, 0, 10});
    crate->addComponent<engine::BoxCollider>();
    crate->setLayer(8);

    auto a = sm::makeNode<act::GetMousePosition>();
    in.movePointer(0, {568, 320});  // the screen's centre
    loop.step();
    a->OnEnter();
    EXPECT_EQ(a->screenPosition->Value(), (engine::Vec2{0, 0}));  // nothing at entry
    a->OnUpdate();
    EXPECT_EQ(a->screenPosition->Value(), (engine::Vec2{568, 320}));
    EXPECT_NEAR(a->worldPosition->Value().z, 9.5f, 1e-4f);
    EXPECT_EQ(a->hitObject->Value().get(), crate);

    // Near a corner the ray misses the crate: the screen position moves on, while the world
    // position and the object stay those of the last hit.
    in.movePointer(0, {10, 600});
    loop.step();
    a->OnUpdate();
    EXPECT_EQ(a->screenPosition->Value(), (engine::Vec2{10, 600}));
    EXPECT_NEAR(a->worldPosition->Value().z, 9.5f, 1e-4f);
    EXPECT_EQ(a->hitObject->Value().get(), crate);

    // A mask without the crate's layer sees nothing there either.
    auto masked = sm::makeNode<act::GetMousePosition>();
    // Every layer except bit 8, the crate's. This action is new and has no earlier hit to keep, so
    // null and the zero vector show that the ray found nothing, even with the pointer back on the
    // crate.
    masked->mask = ~(1u << 8);
    in.movePointer(0, {568, 320});
    loop.step();
    masked->OnUpdate();
    EXPECT_EQ(masked->hitObject->Value().get(), nullptr);
    EXPECT_EQ(masked->worldPosition->Value(), (engine::Vec3{0, 0, 0}));
}

TEST(InputActions, GetTouchWritesOnlyForItsFinger) {
    engine::TestLoop loop;
    auto& in = loop.world().input();
    // The second press comes 4 units from the first and a few frames after it, so it counts as tap
    // 2. It is then held for ten frames before the move, which gives a delta of (120 - 104, 110 -
    // 100) = (16, 10) and a time of 10/60.
    in.pressPointer(0, {100, 100});
    loop.step();
    in.releasePointer(0, {100, 100});
    loop.step(3);
    in.pressPointer(0, {104, 100});  // a second tap near the first
    loop.step(10);
    in.movePointer(0, {120, 110});
    loop.step();

    auto other = sm::makeNode<act::GetTouch>();
    // Finger 1 is not down. The values of -1 would reveal a write, and the action still finishes
    // at entry instead of waiting for the finger.
    other->fingerId->SetValue(1);
    other->tapCount->SetValue(-1);
    other->deltaTime->SetValue(-1.0f);
    other->OnEnter();
    EXPECT_EQ(other->tapCount->Value(), -1);
    EXPECT_FLOAT_EQ(other->deltaTime->Value(), -1);
    EXPECT_EQ(other->position->Value(), (engine::Vec2{0, 0}));
    EXPECT_TRUE(other->IsFinished());

    // Its finger id is left as made, which matches pointer 0.
    auto mine = sm::makeNode<act::GetTouch>();
    mine->everyFrame = true;
    mine->OnEnter();
    EXPECT_EQ(mine->position->Value(), (engine::Vec2{120, 110}));
    EXPECT_EQ(mine->deltaPosition->Value(), (engine::Vec2{16, 10}));
    EXPECT_EQ(mine->tapCount->Value(), 2);
    EXPECT_NEAR(mine->deltaTime->Value(), 10.0 / 60, 1e-4);  // pressed ten frames before the move
    EXPECT_FALSE(mine->IsFinished());
    // A step without movement: the delta is per frame and falls back to zero.
    loop.step();
    mine->OnUpdate();
    EXPECT_EQ(mine->deltaPosition->Value(), (engine::Vec2{0, 0}));

    auto count = sm::makeNode<act::GetTouchCount>();
    count->OnEnter();
    EXPECT_EQ(count->store->Value(), 1);
    EXPECT_TRUE(count->IsFinished());
}

TEST(InputActions, AccelerationIsZeroAndTheAxisResetLastsItsFrame) {
    engine::TestLoop loop;
    loop.writeContent("input.json", kTable);
    loop.restart();
    auto& in = loop.world().input();
    auto g = sm::makeNode<act::GetAcceleration>();
    // A non-zero start shows that the zero below was really written.
    g->store->SetValue(engine::Vec3{1, 2, 3});
    g->OnEnter();
    EXPECT_EQ(g->store->Value(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(g->IsFinished());

    // Thirty frames would add up to 30 * 4/60 = 2, but the axis stops at 1. The pointer then moves
    // 30 units, which `Mouse X` reports as 3, a tenth of the distance.
    in.pressKey("right");
    in.pressPointer(0, {10, 10});
    loop.step(30);
    in.movePointer(0, {40, 10});
    loop.step();
    // Both axes must be non-zero here, or the zeros after the reset would prove nothing.
    ASSERT_FLOAT_EQ(in.axis("Horizontal"), 1);
    ASSERT_FLOAT_EQ(in.axis("Mouse X"), 3);
    auto reset = sm::makeNode<act::ResetInputAxes>();
    reset->OnEnter();
    EXPECT_TRUE(reset->IsFinished());
    // Read in the same frame as the reset, with the key still down: even the raw axis gives 0.
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(in.axisRaw("Horizontal"), 0);
    EXPECT_FLOAT_EQ(in.axis("Mouse X"), 0);
    loop.step();  // the key is still held: the smoothed axis starts again from 0
    EXPECT_FLOAT_EQ(in.axisRaw("Horizontal"), 1);
    // One frame's gain, not 1: the reset emptied the smoothed value and did not merely hide it for
    // a frame.
    EXPECT_NEAR(in.axis("Horizontal"), 4.0f / 60, 1e-5f);
}

}  // namespace
