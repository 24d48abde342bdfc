#include "TestNodes.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "statemachine/StateMachineBehaviour.h"
#include "engine/Describe.h"
#include "statemachine/NodeType.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
using namespace fsm_test;

namespace {

// Sets the bool machine parameter "go" of a runner at every update: true in frame `frame` only.
class GoWriter : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<GoWriter>& t) { t.base<engine::Behaviour>(); }
    sm::StateMachineBehaviour* runner = nullptr;
    int64_t frame = 0;
    void update() override { runner->SetParameter("go", world().clock().frameCount() == frame); }
};

// Switches its own runner off at entry, and on again when `enableAgain` is set; with
// `routineOnly` it only stops the runner's stepping routine by name and leaves the runner on.
class SwitchOff : public sm::StateAction {
public:
    static void describe(sm::NodeInfo<SwitchOff>& t) {
        t.base<sm::StateAction>();
        t.field("enableAgain", &SwitchOff::enableAgain);
        t.field("routineOnly", &SwitchOff::routineOnly);
    }
    bool enableAgain = false;
    bool routineOnly = false;
    void OnEnter() override {
        sm::StateMachineBehaviour* r = stateMachine->behaviour;
        if (routineOnly) {
            r->stopRoutine(sm::StateMachineBehaviour::kStepRoutine);
        } else {
            r->DisableStateMachine(false);
            if (enableAgain) r->setEnabled(true);
        }
        Finish();
    }
};

// Destroys its runner's object (or, with `componentOnly`, the runner) at entry.
class DestroyOwner : public sm::StateAction {
public:
    static void describe(sm::NodeInfo<DestroyOwner>& t) {
        t.base<sm::StateAction>();
        t.field("componentOnly", &DestroyOwner::componentOnly);
    }
    bool componentOnly = false;
    void OnEnter() override {
        if (componentOnly)
            engine::destroy(stateMachine->behaviour);
        else
            engine::destroy(stateMachine->owner.get());
    }
};

class Runner : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        engine::log::clearCaptured();
        asset->name = "Unit";
        any = asset->AddState<sm::AnyState>("Any", "any");
    }
    sm::StateMachineBehaviour* run() {
        auto* r = loop.create("Hero")->addComponent<sm::StateMachineBehaviour>();
        r->SetStateMachine(asset);
        return r;
    }
    template <class T = Probe>
    T* action(sm::State* s, const std::string& name, bool everyFrame = false) {
        auto* a = s->AddAction<T>();
        a->name = name;
        if constexpr (std::is_same_v<T, Probe>) a->everyFrame = everyFrame;
        return a;
    }
    // A transition that holds while the machine's bool parameter `param` is true.
    sm::StateTransition* when(sm::State* from, sm::State* to, const std::string& param) {
        if (!asset->GetPrameter(param)) asset->AddParameter<sm::BoolParameter>(param);
        auto* t = from->AddTransition(to);
        auto* c = t->AddCondition<Flag>();
        c->name = param;
        c->quiet = true;
        c->flag->isConstant = false;
        c->flag->reference = param;
        return t;
    }
    // Frame offsets (1 = the next frame) at which the journal grew.
    std::vector<int> activeFrames(int frames) {
        std::vector<int> out;
        for (int i = 1; i <= frames; ++i) {
            size_t before = journal().size();
            loop.step();
            if (journal().size() != before) out.push_back(i);
        }
        return out;
    }
    const std::string& current(sm::StateMachineBehaviour* r) {
        static const std::string none = "<none>";
        return r->currentState ? r->currentState->name : none;
    }

    engine::TestLoop loop;
    std::shared_ptr<sm::StateMachine> asset = std::make_shared<sm::StateMachine>();
    sm::AnyState* any = nullptr;
};

TEST_F(Runner, StepsEveryThirdFrameAfterBeingEnabled) {
    action(any, "tick", true);
    loop.step(2);
    run();
    EXPECT_EQ(activeFrames(10), (std::vector<int>{3, 6, 9}));
}

TEST_F(Runner, PausingSkipsTheDueStepWithoutShiftingTheRhythm) {
    action(any, "tick", true);
    auto* r = run();
    EXPECT_EQ(activeFrames(3), (std::vector<int>{3}));
    r->isPaused = true;
    EXPECT_TRUE(activeFrames(7).empty());  // the steps due at 6 and 9 are skipped
    r->isPaused = false;
    EXPECT_EQ(activeFrames(5), (std::vector<int>{2, 5}));  // 12 and 15, still on the rhythm
}

// The step runs after every update of its frame, so a behaviour later in scene order than the
// runner has already written what that frame's step reads.
TEST_F(Runner, StepSeesWhatALaterBehaviourWroteInTheStepFrame) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* walk = asset->AddState("Walk", "walk");
    when(idle, walk, "go");
    loop.step(2);
    auto* r = run();
    auto* writer = loop.create("Commander")->addComponent<GoWriter>();
    writer->runner = r;
    writer->frame = loop.world().clock().frameCount() + sm::StateMachineBehaviour::kStepFrames;
    loop.step(2);
    EXPECT_EQ(current(r), "Idle");
    loop.step();
    EXPECT_EQ(current(r), "Walk");
}

// A node that switches its runner off ends the stepping loop; switched on again in the same
// step, exactly one loop runs on, on the rhythm of that enable. A node that only stops the
// stepping routine by name leaves the runner on: one loop goes on, on the same rhythm.
TEST_F(Runner, ANodeSwitchingItsRunnerOffAndOnLeavesOneSteppingLoop) {
    struct Case {
        bool enableAgain;
        bool routineOnly;
        size_t loops;
        std::vector<int> laterSteps;
    };
    for (const Case& c : {Case{false, false, 0, {}}, Case{true, false, 1, {3, 6}}, Case{false, true, 1, {3, 6}}}) {
        auto graph = std::make_shared<sm::StateMachine>();
        graph->name = "Unit";
        auto* anyState = graph->AddState<sm::AnyState>("Any", "any");
        auto* off = anyState->AddAction<SwitchOff>();
        off->enableAgain = c.enableAgain;
        off->routineOnly = c.routineOnly;
        auto* tick = anyState->AddAction<Probe>();
        tick->name = "tick";
        tick->everyFrame = true;
        auto* r = loop.create("Hero")->addComponent<sm::StateMachineBehaviour>();
        r->SetStateMachine(graph);
        loop.step(3);  // the first step switches it off (and on)
        EXPECT_EQ(r->runningRoutines(sm::StateMachineBehaviour::kStepRoutine), c.loops) << c.enableAgain;
        journal().clear();
        EXPECT_EQ(activeFrames(6), c.laterSteps) << c.enableAgain;
        EXPECT_EQ(journal().size(), c.laterSteps.size()) << c.enableAgain;  // one step per due frame
        r->gameObject()->setActive(false);
    }
}

// A runner destroyed by one of its nodes ends its loop without trying to start it again.
TEST_F(Runner, ANodeDestroyingItsRunnerEndsTheLoopQuietly) {
    for (bool componentOnly : {false, true}) {
        auto graph = std::make_shared<sm::StateMachine>();
        graph->name = "Unit";
        graph->AddState<sm::AnyState>("Any", "any")->AddAction<DestroyOwner>()->componentOnly = componentOnly;
        auto* r = loop.create("Doomed")->addComponent<sm::StateMachineBehaviour>();
        r->SetStateMachine(graph);
        engine::log::clearCaptured();
        loop.step(4);
        EXPECT_FALSE(engine::log::capturedContains("could not be started")) << componentOnly;
        EXPECT_EQ(loop.world().find("Doomed") == nullptr, !componentOnly) << componentOnly;
        if (auto* left = loop.world().find("Doomed")) left->setActive(false);
    }
}

TEST_F(Runner, FirstStepEntersAnyStateThenDefaultAndChecksDefaultTransitions) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* walk = asset->AddState("Walk", "walk");
    action(any, "any", true);
    action(idle, "idle");
    action(walk, "walk", true);
    auto* t = idle->AddTransition(walk);
    t->AddCondition<Flag>()->name = "idle-ok";
    static_cast<Flag*>(t->conditions[0].get())->flag->SetValue(true);
    walk->AddTransition(idle)->AddCondition<Flag>()->name = "walk-back";
    auto* r = run();
    loop.step(3);
    EXPECT_EQ(joined(journal()),
              "enter:any enter:idle cond-enter:idle-ok validate:idle-ok exit:idle cond-exit:idle-ok enter:walk "
              "cond-enter:walk-back");
    EXPECT_EQ(current(r), "Walk");
    journal().clear();
    loop.step(3);
    EXPECT_EQ(joined(journal()), "update:any update:walk validate:walk-back");
}

TEST_F(Runner, CurrentStateTransitionBeatsAnyStateAndFirstValidWins) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* a = asset->AddState("A", "a");
    auto* b = asset->AddState("B", "b");
    auto* c = asset->AddState("C", "c");
    when(any, c, "go");
    when(idle, a, "go");
    when(idle, b, "go");
    auto* r = run();
    r->SetParameter("go", true);
    loop.step(3);
    EXPECT_EQ(current(r), "A");
    // A has no transitions of its own: the any-state's now fires.
    loop.step(3);
    EXPECT_EQ(current(r), "C");
}

TEST_F(Runner, TransitionToTheCurrentStateExitsAndReentersIt) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    action(idle, "idle", true);
    auto* r = run();
    loop.step(3);
    when(idle, idle, "again");  // added to the asset only; the copy must get it from a new preparation
    r->SetStateMachine(asset);
    r->SetParameter("again", true);
    loop.step(3);
    journal().clear();
    loop.step(3);
    EXPECT_EQ(joined(journal()), "update:idle exit:idle enter:idle");
    EXPECT_FALSE(r->currentState->actions[0]->IsFinished());
}

TEST_F(Runner, StateEnteredByAnyStateIsResetEachStepWhileItsConditionHolds) {
    auto* hit = asset->AddState("Hit", "hit");
    action(hit, "hit");
    when(any, hit, "hurt");
    auto* r = run();
    r->SetParameter("hurt", true);
    loop.step(9);
    EXPECT_EQ(journalOf("enter:hit"), "enter:hit enter:hit enter:hit");
}

TEST_F(Runner, FinishedActionsAreNotUpdatedEveryFrameActionsAreAtEveryStep) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    action(idle, "once");
    action(idle, "loop", true);
    run();
    loop.step(9);
    EXPECT_EQ(joined(journal()), "enter:once enter:loop update:loop update:loop");
}

TEST_F(Runner, SetDefaultStateBeforeTheFirstStepEntersTheDefaultTwice) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    action(idle, "idle");
    auto* r = run();
    r->SetDefaultState();
    loop.step(3);
    EXPECT_EQ(journalOf("enter:"), "enter:idle enter:idle");
    EXPECT_EQ(journalOf("exit:"), "exit:idle");
}

TEST_F(Runner, WithoutAnAnyStateTheRunnerDisablesItselfAndNeverSteps) {
    auto other = std::make_shared<sm::StateMachine>();
    auto* idle = other->AddState("Idle", "idle");
    idle->isDefaultState = true;
    idle->AddAction<Probe>()->name = "idle";
    auto* r = loop.create("Hero")->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(other);
    EXPECT_FALSE(r->enabled());
    r->setEnabled(true);  // even when switched back on by hand
    loop.step(9);
    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(r->initialized);
}

TEST_F(Runner, WithoutAnAssetTheRunnerIsDisabled) {
    auto* r = loop.create("Hero")->addComponent<sm::StateMachineBehaviour>();
    EXPECT_FALSE(r->enabled());
    r->SetStateMachine(std::make_shared<sm::StateMachine>());  // no states
    EXPECT_FALSE(r->enabled());
}

TEST_F(Runner, WithoutADefaultStateOnlyTheAnyStateRuns) {
    auto* idle = asset->AddState("Idle", "idle");
    action(idle, "idle");
    action(any, "any", true);
    auto* r = run();
    loop.step(6);
    EXPECT_EQ(joined(journal()), "enter:any update:any");
    EXPECT_EQ(r->currentState, nullptr);
    when(any, idle, "wake");
    r->SetStateMachine(asset);
    r->SetParameter("wake", true);
    loop.step(3);
    EXPECT_EQ(current(r), "Idle");  // an any-state transition brings it into a state
}

TEST_F(Runner, SetStateByNameAndUnknownNames) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* walk = asset->AddState("Walk", "walk");
    action(idle, "idle");
    action(walk, "walk");
    auto* r = run();
    loop.step(3);
    r->SetState("Walk");
    EXPECT_EQ(current(r), "Walk");
    r->SetState("nope");
    EXPECT_EQ(r->currentState, nullptr);
    EXPECT_EQ(joined(journal()), "enter:idle exit:idle enter:walk exit:walk");
}


// A state given by pointer: one of the asset is entered as the running copy's state of its id;
// one of the copy is entered as it is, even where an earlier state shares its id.
TEST_F(Runner, SetStateByPointerEntersTheCopysState) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* walk = asset->AddState("Walk", "walk");
    asset->AddState("Run", "walk");  // shares the id of Walk
    action(idle, "idle");
    action(walk, "walk");
    auto* r = run();
    loop.step(3);
    r->SetState(walk);
    EXPECT_EQ(current(r), "Walk");
    EXPECT_NE(r->currentState, walk);  // the copy's, not the asset's
    sm::State* copyOfRun = r->executingStateMachine->states.back().get();
    r->SetState(copyOfRun);
    EXPECT_EQ(r->currentState, copyOfRun);
    EXPECT_EQ(joined(journal()), "enter:idle exit:idle enter:walk exit:walk");
}
TEST_F(Runner, DisableThenEnableContinuesWithUpdatesNotEnters) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    action(idle, "idle", true);
    auto* r = run();
    loop.step(3);
    r->DisableStateMachine(false);
    EXPECT_FALSE(r->enabled());
    EXPECT_TRUE(activeFrames(6).empty());
    r->setEnabled(true);
    journal().clear();
    EXPECT_EQ(activeFrames(3), (std::vector<int>{3}));  // the rhythm starts again from the enable
    EXPECT_EQ(joined(journal()), "update:idle");
}

// Enabling stops whatever "update" routine runs (even one started from outside while the runner
// was off) and starts exactly one.
TEST_F(Runner, EnablingLeavesExactlyOneSteppingRoutine) {
    action(any, "tick", true);
    auto* r = run();
    EXPECT_EQ(r->runningRoutines(sm::StateMachineBehaviour::kStepRoutine), 1u);
    r->setEnabled(false);
    EXPECT_EQ(r->runningRoutines(sm::StateMachineBehaviour::kStepRoutine), 0u);
    r->startRoutine(sm::StateMachineBehaviour::kStepRoutine);
    r->setEnabled(true);
    EXPECT_EQ(r->runningRoutines(sm::StateMachineBehaviour::kStepRoutine), 1u);
    EXPECT_EQ(activeFrames(6), (std::vector<int>{3, 6}));
    EXPECT_EQ(joined(journal()), "enter:tick update:tick");  // one step in each due frame
}

TEST_F(Runner, DisableWithPauseKeepsTheComponentOn) {
    action(any, "tick", true);
    auto* r = run();
    r->DisableStateMachine(true);
    EXPECT_TRUE(r->enabled());
    EXPECT_TRUE(activeFrames(6).empty());
    r->EnableStateMachine();
    EXPECT_EQ(activeFrames(3), (std::vector<int>{3}));
}

TEST_F(Runner, StartFalseLeavesThePreparedRunnerPaused) {
    action(any, "tick", true);
    auto* r = loop.create("Hero")->addComponent<sm::StateMachineBehaviour>();
    r->start = false;
    r->SetStateMachine(asset);
    EXPECT_TRUE(r->isPaused);
    EXPECT_TRUE(activeFrames(6).empty());
}

TEST_F(Runner, AnErrorInAnActionEndsTheStepAndTheRhythmGoesOn) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    action(any, "tick", true);
    action<Boom>(idle, "bad");
    action(idle, "after");
    auto* walk = asset->AddState("Walk", "walk");
    idle->AddTransition(walk);
    auto* r = run();
    loop.step(3);
    EXPECT_TRUE(engine::log::capturedContains("[Unit] step of the state machine on 'Hero' ended by an error: boom in bad"));
    EXPECT_EQ(joined(journal()), "enter:tick boom-enter:bad");  // the rest of the step is skipped
    EXPECT_EQ(current(r), "Idle");
    journal().clear();
    loop.step(3);
    // Next step: updates (the skipped action was never entered, so it is unfinished), then the transition.
    EXPECT_EQ(joined(journal()), "update:tick boom-update:bad update:after exit:after");
    EXPECT_EQ(current(r), "Walk");
}

TEST_F(Runner, KindErrorOfABoundParameterIsLoggedAndTheStepEnds) {
    asset->AddParameter<sm::IntParameter>("go");
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* c = idle->AddTransition(idle)->AddCondition<Flag>();
    c->flag->isConstant = false;
    c->flag->reference = "go";
    run();
    loop.step(3);
    EXPECT_TRUE(engine::log::capturedContains("Bool parameter bound to 'go' in [Unit] resolved to a Int parameter"));
}

TEST_F(Runner, GameObjectActionWithoutObjectDisablesItselfWithOneWarning) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* touch = idle->AddAction<Touch>();
    asset->AddParameter<sm::ObjectParameter>("Target");
    touch->gameObject->isConstant = false;
    touch->gameObject->reference = "Target";
    idle->AddTransition(idle);  // re-enters at every step
    auto* r = run();
    loop.step(3);
    r->SetParameter("Target", engine::Value(r->gameObject()));  // too late: stays disabled
    loop.step(6);
    EXPECT_FALSE(r->currentState->actions[0]->enabled);
    EXPECT_EQ(journalOf("touch:"), "");
    EXPECT_EQ(engine::log::capturedCount(
                  "[Unit]GameObject paramter in action fsm_test.Touch is null. If you assigned the parameter in the "
                  "same state, create a new state, transition to it and execute this action. Action disabled!"),
              1u);
}

TEST_F(Runner, GameObjectActionBoundToOwnerWorks) {
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* touch = idle->AddAction<Touch>();
    touch->gameObject->isConstant = false;
    touch->gameObject->reference = "Owner";
    run();
    loop.step(3);
    EXPECT_EQ(journalOf("touch:"), "touch:Hero");
}

TEST_F(Runner, RunnersFromOneAssetKeepTheirOwnParameters) {
    asset->AddParameter<sm::FloatParameter>("total");
    auto* idle = asset->AddState("Idle", "idle");
    idle->isDefaultState = true;
    auto* p = action(idle, "add", true);
    p->amount->SetValue(1);
    p->total = std::make_unique<sm::FloatParameter>();
    p->total->isConstant = false;
    p->total->reference = "total";
    auto* a = run();
    loop.step(3);
    auto* b = run();
    loop.step(3);
    auto value = [](sm::StateMachineBehaviour* r) { return static_cast<sm::FloatParameter*>(r->GetParameter("total"))->Value(); };
    EXPECT_FLOAT_EQ(value(a), 2);
    EXPECT_FLOAT_EQ(value(b), 1);
}

TEST_F(Runner, SendEventReachesSubscribers) {
    action(any, "tick");
    auto* r = run();
    std::string got;
    r->onReceiveEvent.add([&](const std::string& e) { got = e; });
    r->SendEvent("Die");
    EXPECT_EQ(got, "Die");
}

}  // namespace

ENGINE_COMPONENT_NAMED(GoWriter, "GoWriterForTests")
STATEMACHINE_NODE_NAMED(SwitchOff, "SwitchOffForTests")
STATEMACHINE_NODE_NAMED(DestroyOwner, "DestroyOwnerForTests")
