// The actions through which a graph steers runners and sets parameters of every kind.
#include "TestNodes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "statemachine/AnyState.h"
#include "statemachine/State.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/action/DisableStateMachine.h"
#include "statemachine/action/EnableStateMachine.h"
#include "statemachine/action/SendEvent.h"
#include "statemachine/action/SetColor.h"
#include "statemachine/action/SetDefaultState.h"
#include "statemachine/action/SetInt.h"
#include "statemachine/action/SetState.h"
#include "statemachine/action/SetString.h"
#include "statemachine/action/SetVector3.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sm = StateMachine;
namespace act = StateMachine::Action;

namespace {

// Checks actions that steer runners or set parameters, in two ways. Some tests make a lone action
// node, fill in its parameters and call OnEnter or OnUpdate directly; others put the action into a
// graph and let the test loop step a runner. The graphs come from threeStates() and are finished
// before a runner receives them. Order is checked through the shared probe journal or a local
// list, and disabled actions through the captured log.
bool logged(const std::string& text) {
    auto lines = engine::log::captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Turns the parameter from a constant into a reference, so its value comes from the graph
// parameter of that name, or is written to it.
void bindTo(sm::NamedParameter& p, const std::string& name) {
    p.SetIsConstant(false);
    p.SetReference(name);
}

// A graph with states A (default), B and C and nothing else.
std::shared_ptr<sm::StateMachine> threeStates() {
    // The order of the AddState calls matters: the tests fetch states by index, with Any at 0, A
    // at 1 and B at 2.
    auto asset = std::make_shared<sm::StateMachine>();
    asset->name = "Three";
    asset->AddState<sm::AnyState>("Any", "any");
    asset->AddState("A", "a")->isDefaultState = true;
    asset->AddState("B", "b");
    asset->AddState("C", "c");
    return asset;
}

// The journal and the log outlive a single test, so both are emptied before the next one compares
// them whole or searches them.
class GraphControl : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        fsm_test::journal().clear();
    }
    // Gives the runner a graph of its own. Its current state is A straight away, without a loop
    // step, and the tests rely on that.
    sm::StateMachineBehaviour* runnerOn(engine::GameObject* g, int group) {
        auto* r = g->addComponent<sm::StateMachineBehaviour>();
        r->group = group;
        r->SetStateMachine(threeStates());
        return r;
    }
    engine::TestLoop loop;
};

TEST_F(GraphControl, SetStateChoosesTheRunnerByGroupAndKeepsIt) {
    struct Case {
        int group;
        const char* first;
        const char* second;
    };
    // Group 1 matches the second runner, which goes to B. Group 5 matches neither and falls back
    // to the first runner, the same one that group 0 picks.
    for (Case c : {Case{1, "A", "B"}, Case{5, "B", "A"}, Case{0, "B", "A"}}) {
        SCOPED_TRACE(c.group);
        auto* unit = loop.create("Unit");
        auto* r0 = runnerOn(unit, 0);
        auto* r1 = runnerOn(unit, 1);
        auto s = sm::makeNode<act::SetState>();
        s->gameObject->SetValue(unit);
        s->_name->SetValue("B");
        s->group->SetValue(c.group);
        s->OnEnter();
        EXPECT_EQ(r0->currentState->name, c.first);
        EXPECT_EQ(r1->currentState->name, c.second);
        EXPECT_FALSE(s->IsFinished());
        // an object without runners: the runner found before is addressed again
        auto* chosen = s->behaviour;
        s->gameObject->SetValue(loop.create("Bare"));
        s->_name->SetValue("C");
        s->OnEnter();
        EXPECT_EQ(s->behaviour, chosen);
        EXPECT_EQ(chosen->currentState->name, "C");
    }
}

TEST_F(GraphControl, SetDefaultStateAndAnUnknownNameOnASingleRunner) {
    auto* unit = loop.create("Unit");
    auto* r = runnerOn(unit, 3);
    auto s = sm::makeNode<act::SetState>();
    s->gameObject->SetValue(unit);
    s->group->SetValue(7);  // one runner: its group is not looked at
    // An unknown name does not keep the old state: the runner is left with no current state, and
    // SetDefaultState then has to bring it back to A from there.
    s->_name->SetValue("Nowhere");
    s->OnEnter();
    EXPECT_EQ(r->currentState, nullptr);
    auto d = sm::makeNode<act::SetDefaultState>();
    d->gameObject->SetValue(unit);
    d->OnEnter();
    ASSERT_NE(r->currentState, nullptr);
    EXPECT_EQ(r->currentState->name, "A");
}

TEST_F(GraphControl, SendEventReachesEveryRunnerFirstToTheFirst) {
    auto* unit = loop.create("Unit");
    auto* r0 = runnerOn(unit, 0);
    auto* r1 = runnerOn(unit, 1);
    std::vector<std::string> got;
    // The prefix tells the runners apart, so the joined text shows both that each got the event
    // once and in which order.
    r0->onReceiveEvent.add([&](const std::string& e) { got.push_back("0:" + e); });
    r1->onReceiveEvent.add([&](const std::string& e) { got.push_back("1:" + e); });
    auto s = sm::makeNode<act::SendEvent>();
    s->gameObject->SetValue(unit);
    s->_event->SetValue("Open");
    s->OnEnter();
    EXPECT_EQ(fsm_test::joined(got), "0:Open 1:Open");
}

TEST_F(GraphControl, RunnerActionsWithoutAnObjectAreDisabled) {
    // The object parameter is left without a value, so entering disables the action and logs why.
    auto s = sm::makeNode<act::SetState>();
    s->OnEnter();
    EXPECT_FALSE(s->enabled);
    EXPECT_TRUE(logged("GameObject paramter in action StateMachine.Action.SetState is null. If you assigned the "
                       "parameter in the same state, create a new state, transition to it and execute this action. "
                       "Action disabled!"));
}

// A graph whose default state pauses its own runner.
TEST_F(GraphControl, DisableWithPauseSkipsStepsUntilEnabledAgain) {
    auto asset = threeStates();
    auto* a = asset->states[1].get();
    // An everyFrame probe would record an update whenever the runner steps within its state, so an
    // empty update journal shows that the steps were skipped.
    a->AddAction<fsm_test::Probe>()->everyFrame = true;
    a->actions.back()->name = "P";
    auto* d = a->AddAction<act::DisableStateMachine>();
    bindTo(*d->gameObject, "Owner");
    d->pause->SetValue(true);
    auto* unit = loop.create("Unit");
    auto* r = unit->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(asset);
    // The entry pass happens within these steps, and its second action pauses the runner before an
    // update can follow.
    loop.step(3);
    EXPECT_TRUE(r->isPaused);
    loop.step(9);
    EXPECT_EQ(fsm_test::journalOf("update"), "");
    // The enabling action is entered from outside the graph, since a paused runner would not reach
    // an action of its own.
    auto e = sm::makeNode<act::EnableStateMachine>();
    e->gameObject->SetValue(unit);
    e->OnEnter();
    EXPECT_FALSE(r->isPaused);
    loop.step(3);
    // Three loop steps after the pause give exactly one update, so nothing skipped is made up for.
    EXPECT_EQ(fsm_test::journalOf("update"), "update:P");
}

// A runner action that switches its own runner in the middle of its state's entry pass.
TEST_F(GraphControl, SwitchingTheOwnRunnerMidEntryExitsAndEntersAtOnce) {
    auto asset = threeStates();
    auto* a = asset->states[1].get();
    auto* b = asset->states[2].get();
    a->AddAction<fsm_test::Probe>()->name = "a1";
    auto* s = a->AddAction<act::SetState>();
    bindTo(*s->gameObject, "Owner");
    s->_name->SetValue("B");
    // Placed after the switching action, so the rest of the interrupted entry pass becomes
    // visible.
    a->AddAction<fsm_test::Probe>()->name = "a2";
    b->AddAction<fsm_test::Probe>()->name = "b1";
    auto* r = loop.create("Unit")->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(asset);
    loop.step(3);
    // a1 enters, then the switch exits the whole of A, including a2 which has not entered yet, and
    // enters b1. Only then does the interrupted pass go on and enter a2, although B is current by
    // that time.
    EXPECT_EQ(fsm_test::joined(fsm_test::journal()), "enter:a1 exit:a1 exit:a2 enter:b1 enter:a2");
    EXPECT_EQ(r->currentState->name, "B");
}

TEST_F(GraphControl, SettersConvertThroughTheBindings) {
    auto asset = threeStates();
    asset->AddParameter<sm::FloatParameter>("speed")->SetValue(2.5f);
    asset->AddParameter<sm::IntParameter>("count");
    asset->AddParameter<sm::StringParameter>("label");
    auto* a = asset->states[1].get();
    // SetInt comes before SetString because the label is read from the count: 2.5 becomes the
    // integer 2, and that becomes the text "2".
    auto* i = a->AddAction<act::SetInt>();
    bindTo(*i->parameter, "count");
    bindTo(*i->value, "speed");
    auto* t = a->AddAction<act::SetString>();
    bindTo(*t->parameter, "label");
    bindTo(*t->value, "count");
    auto* r = loop.create("Unit")->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(asset);
    loop.step(3);
    // The results are read from the runner and unboxed as the target's own type, which shows that
    // the value was converted on the way.
    EXPECT_EQ(*r->GetParameter("count")->Boxed().get<int32_t>(), 2);
    EXPECT_EQ(*r->GetParameter("label")->Boxed().get<std::string>(), "2");
}

TEST_F(GraphControl, EveryFrameSettersCopyAtEveryStep) {
    auto v = sm::makeNode<act::SetVector3>();
    v->value->SetValue({1, 2, 3});
    v->everyFrame = true;
    v->OnEnter();
    // An everyFrame setter must stay unfinished after entry, or it would get no further updates.
    EXPECT_FALSE(v->IsFinished());
    v->value->SetValue({4, 5, 6});
    v->OnUpdate();
    EXPECT_TRUE(engine::approx(v->parameter->Value(), {4, 5, 6}));
    auto c = sm::makeNode<act::SetColor>();
    c->value->SetValue(engine::Color{1, 0, 0, 1});
    c->OnEnter();
    // Without everyFrame the setter copies once on entry and is done.
    EXPECT_TRUE(c->IsFinished());
    EXPECT_EQ(c->parameter->Value().r, 1.0f);
}

}  // namespace
