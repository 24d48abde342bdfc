// The actions that drive a scene object's animator: parameters, playing and cross-fading, the
// avatar, target matching, the recorder, and the inverse-kinematics members that a graph holds
// without effect.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "statemachine/GraphFile.h"
#include "statemachine/NodeType.h"
#include "statemachine/State.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/action/plexaanimator/CrossFade.h"
#include "statemachine/action/plexaanimator/GetAvatar.h"
#include "statemachine/action/plexaanimator/GetPlayingState.h"
#include "statemachine/action/plexaanimator/MatchTarget.h"
#include "statemachine/action/plexaanimator/Play.h"
#include "statemachine/action/plexaanimator/SetAvatar.h"
#include "statemachine/action/plexaanimator/SetFloat.h"
#include "statemachine/action/plexaanimator/SetIKPosition.h"
#include "statemachine/action/plexaanimator/SetTrigger.h"
#include "statemachine/action/plexaanimator/StartRecording.h"
#include "statemachine/action/plexaanimator/StopRecording.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sm = StateMachine;
namespace anim = StateMachine::Action::PlexaAnimator;

namespace {

// Every "Go" flips the base layer between Idle and Run.
const char* kController = R"({
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Go", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "length": 1, "loop": true}, {"name": "Run", "length": 1, "loop": true}],
    "transitions": [
      {"from": "Idle", "to": "Run", "duration": 0, "conditions": [{"parameter": "Go", "mode": "if"}]},
      {"from": "Run", "to": "Idle", "duration": 0, "conditions": [{"parameter": "Go", "mode": "if"}]}]}]})";

// Leaves a state and comes back, as the runner does.
void reenter(sm::StateAction& a) {
    // Parameters changed since the last entry are read by the `OnEnter` at the end, so one action
    // can serve several cases.
    a.Reset();
    a.OnExit();
    a.OnEnter();
}

// Fixture with one unit whose animator runs the controller above. Tests use it in two ways:
// `action` makes a loose action whose hooks the test calls itself, and `runnerWith` puts an action
// into a state machine that the loop then drives. Either way the effect is read from the unit's
// animator.
class AnimatorActions : public ::testing::Test {
protected:
    void SetUp() override {
        // The file must exist before the controller is asked for. The lookup path leaves out the
        // "Resources/" folder and the extension.
        loop.writeContent("Resources/Anim/unit.json", kController);
        unit = loop.create("Unit");
        animator = unit->addComponent<engine::Animator>();
        animator->setController(engine::AnimationSystem::of(loop.world()).controller("Anim/unit"));
        ASSERT_TRUE(animator->hasController());
    }
    // Makes an action aimed at the unit but belonging to no state, so it runs only when the test
    // calls its hooks.
    template <class A>
    std::unique_ptr<A> action() {
        auto a = sm::makeNode<A>();
        a->gameObject->SetValue(unit);
        return a;
    }
    // A runner on its own object whose one state holds the action made by `make`, aimed at the unit.
    template <class A, class F>
    sm::StateMachineBehaviour* runnerWith(F make) {
        auto asset = std::make_shared<sm::StateMachine>();
        asset->name = "Driver";
        asset->AddState<sm::AnyState>("Any", "any");
        auto* s = asset->AddState("Drive", "drive");
        // The runner enters the default state by itself, so the action starts without any
        // transition.
        s->isDefaultState = true;
        auto* a = s->AddAction<A>();
        a->gameObject->SetValue(unit);
        // The parameters are filled in before the asset is handed to the runner, so the first
        // entry already sees them.
        make(*a);
        auto* r = loop.create("Driver")->addComponent<sm::StateMachineBehaviour>();
        r->SetStateMachine(asset);
        return r;
    }
    engine::TestLoop loop;
    engine::GameObject* unit = nullptr;
    engine::Animator* animator = nullptr;
};

TEST(AnimatorActionNames, EachIsRegisteredUnderTheFullNameItsWarningsPrint) {
    for (const char* member :
         {"SetBool", "SetInt", "SetFloat", "SetTrigger", "ResetTrigger", "GetBool", "GetFloat", "GetPlayingState", "Play",
          "CrossFade", "GetAvatar", "SetAvatar", "SetLayerWeight", "MatchTarget", "InterruptMatchTarget",
          "StartRecording", "StopRecording", "StartPlayback", "StopPlayback", "SetIKPosition", "SetIKPositionWeight",
          "SetIKRotation", "SetIKRotationWeight", "SetLookAtPosition", "SetLookAtWeight"}) {
        // The registry key, the node's own `FullTypeName` and the name inside its warnings have to
        // agree. Graph files also name their actions by this string, so renaming a member breaks
        // the graphs that use it.
        const std::string name = std::string("StateMachine.Action.PlexaAnimator.") + member;
        const sm::NodeType* t = sm::NodeRegistry::instance().find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_TRUE(t->isAction) << name;
        auto node = t->create();
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->FullTypeName(), name);
        // The cast checks that the registered factory builds one of the animator actions and not
        // merely some node with the right name.
        EXPECT_NE(dynamic_cast<anim::AnimatorAction*>(node.get()), nullptr) << name;
    }
}

TEST_F(AnimatorActions, SetTriggerWithEveryFrameTriggersTheAnimatorAnewAtEveryStep) {
    // The runner steps once every three frames. With `everyFrame` each step sets "Go" again and
    // the transition uses it up, so the state flips every third frame. Without it the trigger is
    // set at entry alone, which gives the single flip from Idle to Run.
    for (bool everyFrame : {true, false}) {
        SCOPED_TRACE(everyFrame);
        // The first pass may end in Run. Both have to begin in Idle, because `running` starts out
        // false.
        animator->play("Idle", 0, 0);
        auto* r = runnerWith<anim::SetTrigger>([&](anim::SetTrigger& a) {
            a.parameter->SetValue("Go");
            a.everyFrame = everyFrame;
        });
        std::vector<int> flips;
        bool running = false;
        for (int frame = 1; frame <= 30; ++frame) {
            loop.step();
            const bool now = animator->currentStateInfo(0).isName("Run");
            // A change of state is noted with its frame number, so the gaps between the entries
            // are the length of a runner step.
            if (now != running) flips.push_back(frame);
            running = now;
        }
        if (everyFrame) {
            // Thirty frames hold ten steps. Asking for nine flips leaves room for a first or last
            // one that falls outside the count.
            ASSERT_GE(flips.size(), 9u);
            for (size_t i = 1; i < flips.size(); ++i) EXPECT_EQ(flips[i] - flips[i - 1], 3) << i;
        } else {
            EXPECT_EQ(flips.size(), 1u);
        }
        // The old driver has to be gone before the next case, or it would go on setting the
        // trigger there.
        engine::destroy(r->gameObject());
        loop.step();
    }
}

TEST_F(AnimatorActions, SetFloatDampsByOneFramesWorthAtEachStep) {
    struct Case {
        float dampTime;
        int stepsToGo;  // 1 - (e^(-dt/dampTime))^steps of the way at entry and after one step
    } cases[] = {{0, 0}, {0.5f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dampTime);
        // The animator is shared by the cases, so the value has to return to the start of the way.
        animator->setFloat("Speed", 0);
        loop.step();
        // Read after a step, so that it is the length of a real frame. The expected values rest on
        // the action using the same length.
        const float dt = static_cast<float>(loop.world().clock().deltaTime());
        auto a = action<anim::SetFloat>();
        a->parameter->SetValue("Speed");
        a->dampTime->SetValue(c.dampTime);
        a->value->SetValue(10.0f);
        a->everyFrame = true;
        a->OnEnter();
        // `k` is the share of the way still left after one frame. With frames of 1/60 s and a damp
        // time of 0.5 it is about 0.967, so entry takes the value from 0 to about 0.33. A damp
        // time of 0 would divide by zero here; it means a jump straight to 10, hence `k` = 0.
        const float k = c.dampTime > 0 ? std::exp(-dt / c.dampTime) : 0.0f;
        EXPECT_NEAR(animator->getFloat("Speed"), 10 * (1 - k), 1e-4);
        loop.step(3);  // a step of the runner: three frames, of which only the last counts
        a->OnUpdate();
        // The update adds one frame's worth, not three: the share left is `k` squared, about
        // 0.936, and the value about 0.65. Counting all three frames would give `k` to the fourth
        // and about 1.25.
        EXPECT_NEAR(animator->getFloat("Speed"), 10 * (1 - k * k), 1e-4);
        if (c.dampTime > 0) {
            // Guards against damping that is far too quick: after two small steps the value must
            // be less than halfway.
            EXPECT_LT(animator->getFloat("Speed"), 5);
        }
    }
}

TEST_F(AnimatorActions, CrossFadeWithEveryFrameRestartsTheFadeAtEveryStep) {
    struct Case {
        bool everyFrame;
        bool stillFading;
    } cases[] = {{true, true}, {false, false}};
    // The fade lasts half a second, but the runner steps every three frames, or 0.05 s. Restarted
    // at each step, it never gets to its end and is still running after a second. Started once, it
    // is over by then.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.everyFrame);
        animator->play("Idle", 0, 0);
        auto* r = runnerWith<anim::CrossFade>([&](anim::CrossFade& a) {
            a.layer->SetValue(0);
            a.stateName->SetValue("Run");
            a.transitionDuration->SetValue(0.5f);  // half of Idle's second
            a.everyFrame = c.everyFrame;
        });
        loop.step(60);  // a second
        EXPECT_EQ(animator->isInTransition(0), c.stillFading);
        // While a fade runs, the current state is still the one being left, so "Run" shows up here
        // only once the fade is complete.
        EXPECT_EQ(animator->currentStateInfo(0).isName("Run"), !c.stillFading);
        engine::destroy(r->gameObject());
        loop.step();
    }
}

TEST_F(AnimatorActions, PlayByAShortHashAndThePlayingStateIsTheFullPathHash) {
    auto play = action<anim::Play>();
    // The short hash names the state without its layer, while the value stored below is the hash
    // of "Base Layer.Run". The two numbers differ, so they must not be compared with each other.
    play->hash->SetValue(engine::Animator::stringToHash("Run"));
    play->OnEnter();
    EXPECT_TRUE(play->IsFinished());
    auto get = action<anim::GetPlayingState>();
    struct Case {
        int layer;
        int hash;
    } cases[] = {{0, engine::Animator::stringToHash("Base Layer.Run")}, {3, 0}};
    // The controller has one layer, so layer 3 does not exist and the stored hash is 0. The 7
    // written before each entry makes sure that this 0 was really stored.
    for (const Case& c : cases) {
        get->layer->SetValue(c.layer);
        get->store->SetValue(7);
        // The same action serves both cases, so it has to go through a full exit and entry to read
        // the new layer.
        reenter(*get);
        EXPECT_EQ(get->store->Value(), c.hash) << c.layer;
    }
}

TEST_F(AnimatorActions, ANoneObjectOrAMissingAnimatorDisablesTheActionWithItsWarning) {
    auto* rock = loop.create("Rock");
    struct Case {
        engine::GameObject* object;
        const char* warning;
    } cases[] = {
        {nullptr, "GameObject paramter in action StateMachine.Action.PlexaAnimator.SetTrigger is null. If you assigned "
                  "the parameter in the same state, create a new state, transition to it and execute this action. "
                  "Action disabled!"},
        {rock, "Missing Component! StateMachine.Action.PlexaAnimator.SetTrigger requires the Animator component on the "
               "GameObject. Action disabled! If you added the component in the same state, create a new state to run "
               "this action."},
    };
    for (const Case& c : cases) {
        engine::log::clearCaptured();
        // Made without the `action` helper, which would aim it at the unit.
        auto a = sm::makeNode<anim::SetTrigger>();
        a->gameObject->SetValue(c.object);
        a->parameter->SetValue("Go");
        a->OnEnter();
        EXPECT_FALSE(a->enabled);
        // Cleared at the top of the loop, the log must hold this case's full warning exactly once.
        EXPECT_EQ(engine::log::capturedCount(c.warning), 1u);
        // The unit's own animator must stay untouched: an action without a usable object does not
        // fall back to another one.
        EXPECT_FALSE(animator->getBool("Go"));
    }
}

TEST_F(AnimatorActions, AvatarsMoveBetweenAnimatorsAndOtherObjectsAreRefused) {
    auto* knight = engine::AnimationSystem::of(loop.world()).avatar("Knight");
    animator->setAvatar(knight);
    auto get = action<anim::GetAvatar>();
    get->OnEnter();
    // The store keeps a reference to an engine object, and it must lead to the very avatar that
    // was set, not to a copy.
    EXPECT_EQ(get->store->Value().get(), knight);

    auto* other = loop.create("Other")->addComponent<engine::Animator>();
    auto set = sm::makeNode<anim::SetAvatar>();
    set->gameObject->SetValue(other->gameObject());
    set->avatar->SetValue(get->store->Value());
    // Needed for the rest of the test, where a changed parameter has to take effect through
    // `OnUpdate` without a new entry.
    set->everyFrame = true;
    set->OnEnter();
    EXPECT_EQ(other->avatar(), knight);

    engine::log::clearCaptured();
    set->avatar->SetValue(unit);  // a scene object, not an avatar
    set->OnUpdate();
    // The second update with the same wrong object must not log again; otherwise the warning would
    // come back at every step of a running graph.
    set->OnUpdate();
    EXPECT_EQ(other->avatar(), knight);
    EXPECT_EQ(engine::log::capturedCount("StateMachine.Action.PlexaAnimator.SetAvatar: the avatar parameter holds an "
                                         "object that is not an avatar; the animator keeps its own."),
              1u);
    // An empty reference is not a wrong object: it takes the avatar away, while the scene object
    // above left the old one in place.
    set->avatar->SetValue(engine::Ref<engine::Object>());
    set->OnUpdate();
    EXPECT_EQ(other->avatar(), nullptr);
}

TEST_F(AnimatorActions, MatchTargetAsksAgainAtEveryStepWithTheRotationOfItsAngles) {
    auto a = action<anim::MatchTarget>();
    a->bodyPart = engine::AvatarTarget::RightFoot;
    a->matchPosition->SetValue(engine::Vec3{0, 1, 5});
    a->matchRotation->SetValue(engine::Vec3{0, 90, 0});
    a->positionWeight->SetValue(engine::Vec3{1, 1, 0});
    a->rotationWeight->SetValue(0.5f);
    a->startNormalizedTime->SetValue(0.2f);
    a->targetNormalizedTime->SetValue(0.8f);
    a->OnEnter();
    EXPECT_FALSE(a->IsFinished());
    // A reference to the animator's own record, so it shows what the entry asked for.
    const engine::TargetMatch& m = animator->targetMatch();
    EXPECT_TRUE(m.active);
    EXPECT_EQ(m.bodyPart, engine::AvatarTarget::RightFoot);
    // A quarter turn about y carries +z to +x. Checking a turned vector avoids comparing
    // quaternions, where two opposite ones mean the same rotation.
    EXPECT_TRUE(engine::approx(m.rotation * engine::Vec3{0, 0, 1}, {1, 0, 0}));
    // The weight is kept for each axis: x and y are matched in full, z not at all.
    EXPECT_TRUE(engine::approx(m.positionWeight, {1, 1, 0}));
    EXPECT_FLOAT_EQ(m.targetNormalizedTime, 0.8f);
    // Dropping the match by hand makes the request of the following `OnUpdate` visible.
    animator->interruptMatchTarget(false);
    ASSERT_FALSE(animator->isMatchingTarget());
    a->OnUpdate();
    EXPECT_TRUE(animator->isMatchingTarget());
}

TEST_F(AnimatorActions, StopRecordingWritesTheRecordersTimesWithOrWithoutARecording) {
    auto stop = action<anim::StopRecording>();
    // Neither 5 is a possible result here, so the -1 that stands for "no recording" has to be
    // written.
    stop->recorderStartTime->SetValue(5.0f);
    stop->recorderStopTime->SetValue(5.0f);
    stop->OnEnter();
    EXPECT_FLOAT_EQ(stop->recorderStartTime->Value(), -1);
    EXPECT_FLOAT_EQ(stop->recorderStopTime->Value(), -1);
    EXPECT_FALSE(stop->IsFinished());

    auto start = action<anim::StartRecording>();
    // The recorder keeps two frames. After four steps the older ones have been dropped, and the
    // two left lie one frame apart, so stop minus start is `dt` and not three or four times that.
    start->frameCount->SetValue(2);
    start->OnEnter();
    loop.step(4);
    const float dt = static_cast<float>(loop.world().clock().deltaTime());
    // The action was entered once already, so it goes through exit and entry again to read the
    // times of the new recording.
    reenter(*stop);
    EXPECT_NEAR(stop->recorderStopTime->Value() - stop->recorderStartTime->Value(), dt, 1e-5);  // room for two frames
    // The recording ends at the animator's present time, so it was the oldest frames that made
    // room, not the newest.
    EXPECT_NEAR(stop->recorderStopTime->Value(), static_cast<float>(animator->time()), 1e-5);
}

// The inverse-kinematics members in a graph file: the runner never calls their hook, so they
// leave the animator as it was; their hook, called by hand, places the goals and the gaze.
const char* kIKGraph = R"({"name": "Reach", "parameters": [],
  "states": [
    {"id": "any", "name": "Any", "kind": "AnyState"},
    {"id": "reach", "name": "Reach", "default": true, "actions": [
      {"type": "StateMachine.Action.PlexaAnimator.SetIKPosition", "fields": {"gameObject": {"reference": "Owner"},
        "goal": 2, "position": {"value": [1, 2, 3]}, "target": {"reference": "Don't Use"}}},
      {"type": "StateMachine.Action.PlexaAnimator.SetIKPositionWeight", "fields": {"gameObject": {"reference": "Owner"},
        "goal": 2, "value": {"value": 0.75}}},
      {"type": "StateMachine.Action.PlexaAnimator.SetIKRotation", "fields": {"gameObject": {"reference": "Owner"},
        "goal": 3, "euler": {"value": [0, 90, 0]}}},
      {"type": "StateMachine.Action.PlexaAnimator.SetIKRotationWeight", "fields": {"gameObject": {"reference": "Owner"},
        "goal": 3, "value": {"value": 0.5}}},
      {"type": "StateMachine.Action.PlexaAnimator.SetLookAtPosition", "fields": {"gameObject": {"reference": "Owner"},
        "position": {"value": [9, 9, 9]}, "target": {"reference": "Owner"}}},
      {"type": "StateMachine.Action.PlexaAnimator.SetLookAtWeight", "fields": {"gameObject": {"reference": "Owner"},
        "weight": {"value": 1}, "bodyWeight": {"value": 0.2}, "headWeight": {"value": 0.8},
        "eyesWeight": {"value": 0.6}, "clampWeight": {"value": 0.4}}}]}]})";

TEST_F(AnimatorActions, InverseKinematicsMembersChangeNothingInARunningGraph) {
    loop.writeContent("Resources/AI/Reach.fsm", kIKGraph);
    // The gaze action in the graph has the owner as its target, so this position is the one
    // expected at the end. It differs from the [9, 9, 9] written in the graph.
    unit->transform()->setPosition({4, 5, 6});
    auto* r = unit->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(sm::GraphFile::Load("AI/Reach"));
    // Twelve frames are four steps of the runner, enough for the state to be entered and updated
    // several times.
    loop.step(12);
    ASSERT_NE(r->currentState, nullptr);
    // All six have to be loaded, or the checks below would pass over a member that the file reader
    // dropped.
    ASSERT_EQ(r->currentState->actions.size(), 6u);
    using G = engine::AvatarIKGoal;
    // True while the four goals have zero weights and no position, and the gaze has neither weight
    // nor target point. A goal's rotation is not compared, so the rotation actions show up here
    // through their weight.
    auto untouched = [&] {
        for (G g : {G::LeftFoot, G::RightFoot, G::LeftHand, G::RightHand}) {
            const engine::IKGoalState& s = animator->ikGoal(g);
            if (s.positionWeight != 0 || s.rotationWeight != 0 || !(s.position == engine::Vec3{})) return false;
        }
        return animator->lookAt().weight == 0 && animator->lookAt().position == engine::Vec3{};
    };
    EXPECT_TRUE(untouched());
    for (auto& a : r->currentState->actions) {
        EXPECT_TRUE(a->enabled);
        EXPECT_FALSE(a->IsFinished());
        // Called by hand, on layer 0. Up to this point the actions are enabled and unfinished, so
        // the calm above does not come from a failed check at entry.
        a->OnAnimatorIK(0);
    }
    EXPECT_FALSE(untouched());
    // Goal 2 in the graph is the left hand and goal 3 the right. With no target in use, the
    // position is the written one.
    EXPECT_TRUE(engine::approx(animator->ikGoal(G::LeftHand).position, {1, 2, 3}));  // "Don't Use" target
    EXPECT_FLOAT_EQ(animator->ikGoal(G::LeftHand).positionWeight, 0.75f);
    // The 90 degrees about y from the graph again turn +z to +x.
    EXPECT_TRUE(engine::approx(animator->ikGoal(G::RightHand).rotation * engine::Vec3{0, 0, 1}, {1, 0, 0}));
    EXPECT_FLOAT_EQ(animator->ikGoal(G::RightHand).rotationWeight, 0.5f);
    EXPECT_TRUE(engine::approx(animator->lookAt().position, {4, 5, 6}));  // the target's position
    EXPECT_FLOAT_EQ(animator->lookAt().bodyWeight, 0.2f);
    EXPECT_FLOAT_EQ(animator->lookAt().clampWeight, 0.4f);
}

}  // namespace
