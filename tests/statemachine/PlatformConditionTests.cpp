// The key, pointer, platform and animator conditions.
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Platform.h"
#include "statemachine/GraphFile.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/condition/CanStreamedLevelBeLoaded.h"
#include "statemachine/condition/GetKeyDown.h"
#include "statemachine/condition/IsConnectedToInternet.h"
#include "statemachine/condition/IsWebPlayer.h"
#include "statemachine/condition/plexaanimator/GetFloat.h"
#include "statemachine/condition/plexaanimator/GetInt.h"
#include "statemachine/condition/plexaanimator/IsName.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
namespace cond = StateMachine::Condition;
namespace anim = StateMachine::Condition::PlexaAnimator;

namespace {

// Counts its steps in "steps" (an every-frame sum bound to itself) and leaves for "Done" when the
// space key (code 32) goes down in a frame the runner checks.
const char* kKeyGraph = R"({"name": "Keys", "parameters": [{"kind": "Float", "name": "steps", "value": 0}],
  "states": [
    {"id": "any", "name": "Any", "kind": "AnyState"},
    {"id": "wait", "name": "Wait", "default": true,
     "actions": [{"type": "StateMachine.Action.Math.Sum", "fields": {"first": {"reference": "steps"},
                  "second": {"value": 1}, "store": {"reference": "steps"}, "everyFrame": true}}],
     "transitions": [{"name": "pressed", "target": "done",
       "conditions": [{"type": "StateMachine.Condition.GetKeyDown", "fields": {"key": {"value": 32}}}]}]},
    {"id": "done", "name": "Done"}]})";

// The runner takes a step every third frame, and a press counts as down only in the frame it
// happens. The first press falls in a frame without a step, so the next step raises the count to 2
// but sees no key. The second press is placed in a step's own frame and leads to "Done".
TEST(InputConditions, AKeyPressBetweenTwoStepsIsNotSeen) {
    engine::TestLoop loop;
    loop.writeContent("Resources/AI/Keys.fsm", kKeyGraph);
    auto* r = loop.create("Unit")->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(sm::GraphFile::Load("AI/Keys"));
    // Fetches the parameter anew on each call and reads its boxed value as a float, so it gives
    // the number of steps taken so far.
    auto steps = [&] { return *r->GetParameter("steps")->Boxed().get<float>(); };
    // Run to the first step: the two frames after it are frames no step sees.
    for (int i = 0; i < 10 && steps() < 1; ++i) loop.step();
    // Ends the test if no step came within ten frames, since the frame counting below starts from
    // this first step.
    ASSERT_EQ(steps(), 1);
    ASSERT_EQ(r->currentState->name, "Wait");
    loop.world().input().pressKey("space");
    loop.step();  // down in this frame, between two steps
    loop.world().input().releaseKey("space");
    loop.step(2);  // the next step comes
    EXPECT_EQ(steps(), 2);
    EXPECT_EQ(r->currentState->name, "Wait");
    // Passes the two frames between steps, so that the third frame, the one with the press, is a
    // step again.
    loop.step(2);
    loop.world().input().pressKey("space");
    loop.step();  // down in the frame of a step
    EXPECT_EQ(r->currentState->name, "Done");
}

// Letters are named by their lowercase codes, 97 to 122. The code 65, a capital A in ASCII, and 0
// have no key and give an empty name instead of an error.
TEST(InputConditions, KeyCodesNameTheKeys) {
    struct Case {
        int code;
        const char* name;
    } cases[] = {{32, "space"}, {13, "return"}, {27, "escape"}, {97, "a"}, {122, "z"}, {48, "0"},
                 {273, "up"},   {276, "left"},  {282, "f1"},    {293, "f12"}, {65, ""},  {0, ""}};
    for (const Case& c : cases) EXPECT_EQ(engine::Input::keyNameOfCode(c.code), c.name) << c.code;
}

// Equals does not turn the answer around here: false fails as well, so a transition that asks for
// "not the web player" does not fire either.
TEST(PlatformConditions, TheWebPlayerConditionNeverValidates) {
    engine::TestLoop loop;
    auto c = sm::makeNode<cond::IsWebPlayer>();
    for (bool equals : {true, false}) {
        c->equals->SetValue(equals);
        EXPECT_FALSE(c->Validate()) << equals;
    }
}

// Carrier data counts as not connected, just like no network. Equals is compared with that yes or
// no, so with equals false the carrier case holds and the local network does not.
TEST(PlatformConditions, OnlyALocalNetworkCountsAsConnected) {
    engine::TestLoop loop;
    using R = engine::platform::Reachability;
    struct Case {
        R reach;
        bool equals;
        bool holds;
    } cases[] = {{R::LocalArea, true, true},     {R::CarrierData, true, false}, {R::NotReachable, true, false},
                 {R::CarrierData, false, true}, {R::LocalArea, false, false}};
    auto c = sm::makeNode<cond::IsConnectedToInternet>();
    for (const Case& k : cases) {
        engine::platform::Platform::current().setReachability(k.reach);
        c->equals->SetValue(k.equals);
        EXPECT_EQ(c->Validate(), k.holds) << static_cast<int>(k.reach) << " " << k.equals;
    }
    // The platform object is reached through a static call and not through the loop, so the forced
    // setting is taken back to keep it from reaching later tests.
    engine::platform::Platform::current().setReachability(std::nullopt);
}

// The empty name is looked for in OnEnter alone, which disables the condition and logs why.
// Validate reads the level each time, so changing it to "Nowhere" takes effect without entering
// again.
TEST(PlatformConditions, AnEmptyLevelNameDisablesTheLoadableCheck) {
    engine::TestLoop loop;
    loop.writeContent("scenes/Arena.json", R"({"objects": [{"name": "Thing"}]})");
    auto c = sm::makeNode<cond::CanStreamedLevelBeLoaded>();
    c->equals->SetValue(true);
    c->level->SetValue("Arena");
    c->OnEnter();
    ASSERT_TRUE(c->enabled);
    EXPECT_TRUE(c->Validate());
    c->level->SetValue("Nowhere");
    EXPECT_FALSE(c->Validate());
    engine::log::clearCaptured();
    c->level->SetValue("");
    c->OnEnter();
    EXPECT_FALSE(c->enabled);
    EXPECT_TRUE(engine::log::capturedContains("Could not execute StateMachine.Condition.CanStreamedLevelBeLoaded, "
                                              "because the level name is empty. Condition disabled!"));
}

// A unit whose animator has a float, an integer and one layer with the states Idle and Run. Idle
// is played and one step taken, so each test begins with Idle as the current state.
class AnimatorConditions : public ::testing::Test {
protected:
    void SetUp() override {
        loop.writeContent("Resources/Anim/unit.json", R"({
          "parameters": [{"name": "Speed", "type": "float"}, {"name": "Rank", "type": "int"}],
          "layers": [{"name": "Base Layer", "states": [{"name": "Idle", "length": 1}, {"name": "Run", "length": 1}]}]})");
        unit = loop.create("Unit");
        animator = unit->addComponent<engine::Animator>();
        // The controller is named by its path below Resources and without the extension.
        animator->setController(engine::AnimationSystem::of(loop.world()).controller("Anim/unit"));
        animator->play("Idle", 0, 0);
        loop.step();
    }
    // Sets the target before OnEnter, because that is where the condition looks for its Animator.
    // Parameter names, comparers and values can follow later, since Validate reads them on each
    // call.
    template <class C>
    std::unique_ptr<C> entered() {
        auto c = sm::makeNode<C>();
        c->target->SetValue(unit);
        c->OnEnter();
        return c;
    }
    engine::TestLoop loop;
    engine::GameObject* unit = nullptr;
    engine::Animator* animator = nullptr;
};

// The animator's value is on the left and the condition's on the right: with Speed at 2.5, Less
// holds against 3 and Greater against 2. Each row serves both conditions, with Rank at 3 for the
// integers.
TEST_F(AnimatorConditions, FloatsAndIntegersApplyEveryComparerRule) {
    animator->setFloat("Speed", 2.5f);
    animator->setInteger("Rank", 3);
    auto f = entered<anim::GetFloat>();
    auto i = entered<anim::GetInt>();
    f->parameter->SetValue("Speed");
    i->parameter->SetValue("Rank");
    using C = sm::FloatComparer;
    struct Case {
        C c;
        float fv;
        int iv;
        bool holds;
    } cases[] = {{C::Less, 3, 4, true},          {C::Greater, 2, 2, true},         {C::Equal, 2.5f, 3, true},
                 {C::NotEqual, 2.5f, 3, false},  {C::LessOrEqual, 2.5f, 3, true},  {C::GreaterOrEqual, 2.5f, 3, true},
                 {C::GreaterOrEqual, 2.6f, 4, false}, {static_cast<C>(7), 2.5f, 3, false}};
    for (const Case& k : cases) {
        // The number of the comparer is added to a failure message, since the rows share the same
        // two checks.
        SCOPED_TRACE(static_cast<int>(k.c));
        f->comparer = i->comparer = k.c;
        f->value->SetValue(k.fv);
        i->value->SetValue(k.iv);
        EXPECT_EQ(f->Validate(), k.holds);
        EXPECT_EQ(i->Validate(), k.holds);
    }
}

// With equals false the condition holds as long as the named state is not the current one, so it
// turns false once Run plays.
TEST_F(AnimatorConditions, IsNameWithEqualsFalseHoldsOnAnyOtherState) {
    auto c = entered<anim::IsName>();
    c->layer->SetValue(0);
    c->state->SetValue("Run");
    c->equals->SetValue(false);
    EXPECT_TRUE(c->Validate());  // Idle plays
    animator->play("Run", 0, 0);
    // The step lets the animator take up the state requested by play before the condition asks for
    // it.
    loop.step();
    EXPECT_FALSE(c->Validate());
    c->state->SetValue("Base Layer.Run");  // the full path names it too
    c->equals->SetValue(true);
    EXPECT_TRUE(c->Validate());
}

// The two failures have separate warnings: a target that was never set, and a target object
// without an Animator. Both are found in OnEnter and disable the condition, so the nodes are made
// by hand or entered only after the target is chosen.
TEST_F(AnimatorConditions, ANoneTargetOrAMissingAnimatorDisablesWithItsWarning) {
    engine::log::clearCaptured();
    auto none = sm::makeNode<anim::IsName>();
    none->OnEnter();
    EXPECT_FALSE(none->enabled);
    EXPECT_TRUE(engine::log::capturedContains(
        "GameObject paramter target in condition StateMachine.Condition.PlexaAnimator.IsName is null. Condition disabled!"));
    auto bare = sm::makeNode<anim::GetFloat>();
    bare->target->SetValue(loop.create("Rock"));
    bare->OnEnter();
    EXPECT_FALSE(bare->enabled);
    EXPECT_TRUE(engine::log::capturedContains("Missing Component! StateMachine.Condition.PlexaAnimator.GetFloat requires "
                                              "the Animator component on the GameObject. Condition disabled!"));
}

// Speed was never set and reads below 10, so the condition holds at first. After the animator is
// gone Validate has to notice that by itself and answer false; it does not disable the condition,
// as OnEnter does when the animator is missing from the start.
TEST_F(AnimatorConditions, AnAnimatorDestroyedAfterEntryAnswersFalse) {
    auto f = entered<anim::GetFloat>();
    f->parameter->SetValue("Speed");
    f->comparer = sm::FloatComparer::Less;
    f->value->SetValue(10);
    ASSERT_TRUE(f->Validate());
    engine::destroy(animator);
    loop.step();
    EXPECT_FALSE(f->Validate());
    EXPECT_TRUE(f->enabled);
}

}  // namespace
