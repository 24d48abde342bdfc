// The conditions that wait for an event: contacts, scene loads, custom events and the one-kind
// relays. The tests raise the relays' callbacks themselves; EventRelayTests covers the engine's
// side and the trigger-door sample both together.
#include "TestNodes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/World.h"
#include "statemachine/AnyState.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/PlexaEventHandler.h"
#include "statemachine/PlexaEventTrigger.h"
#include "statemachine/State.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StateTransition.h"
#include "statemachine/condition/uevent/OnCollisionEnter.h"
#include "statemachine/condition/uevent/OnCollisionExit.h"
#include "statemachine/condition/uevent/OnCollisionStay.h"
#include "statemachine/condition/uevent/OnCustomEvent.h"
#include "statemachine/condition/uevent/OnLevelWasLoaded.h"
#include "statemachine/condition/uevent/OnPlexaEvent.h"
#include "statemachine/condition/uevent/OnTriggerEnter.h"
#include "statemachine/condition/uevent/OnTriggerEnter2D.h"
#include "statemachine/condition/uevent/OnTriggerExit.h"
#include "statemachine/condition/uevent/OnTriggerExit2D.h"
#include "statemachine/condition/uevent/OnTriggerStay.h"
#include "statemachine/condition/uevent/OnTriggerStay2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace sm = StateMachine;
namespace ev = StateMachine::Condition::UEvent;

namespace {

// Builds small five-state graphs, raises the relay callbacks by hand and reads the runner's
// current state after a step. A test calls graph() first, hangs conditions on the states through
// the fixture's pointers, and then hands the graph to run(), whose first step enters the default
// state and so subscribes its conditions. A raised event stays pending in the condition until a
// later step asks for it. Conditions that cannot work report to the captured log, which is
// searched here by substring.
bool logged(const std::string& text) {
    auto lines = engine::log::captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Both calls belong together: the parameter must stop being a constant before the name of a graph
// parameter can stand in for its own value.
void bindTo(sm::NamedParameter& p, const std::string& name) {
    p.SetIsConstant(false);
    p.SetReference(name);
}

// Members are public because the condition table below reaches them through a plain
// EventConditions reference, and a test class derived from the fixture may not touch protected
// members that way.
class EventConditions : public ::testing::Test {
public:
    // The log checks search whatever has been captured so far, so a message left by an earlier
    // test could satisfy them.
    void SetUp() override { engine::log::clearCaptured(); }
    // Any, Wait (the default), Watch, Done and Left.
    std::shared_ptr<sm::StateMachine> graph() {
        // The returned graph owns the states; the fixture keeps raw pointers to them. Another call
        // replaces the pointers, so conditions must be added to the newest graph, and before run()
        // receives it.
        auto g = std::make_shared<sm::StateMachine>();
        g->name = "Events";
        any = g->AddState<sm::AnyState>("Any", "any");
        wait = g->AddState("Wait", "wait");
        wait->isDefaultState = true;
        watch = g->AddState("Watch", "watch");
        done = g->AddState("Done", "done");
        left = g->AddState("Left", "left");
        g->AddParameter<sm::BoolParameter>("Gate");
        g->AddParameter<sm::ObjectParameter>("Visitor");
        return g;
    }
    // A condition on a new transition, watching the runner's own object.
    template <class C>
    C* watching(sm::State* from, sm::State* to) {
        // A call makes a transition of its own, so two calls on the same state give two competing
        // transitions in call order.
        auto* c = from->AddTransition(to)->AddCondition<C>();
        bindTo(*c->gameObject, "Owner");
        return c;
    }
    // A condition that holds while the machine's "Gate" is set.
    static void gate(sm::StateTransition* t) {
        auto* f = t->AddCondition<fsm_test::Flag>();
        f->quiet = true;
        bindTo(*f->flag, "Gate");
    }
    // Runs the graph on "Unit", stepped only by hand; the first step enters.
    sm::StateMachineBehaviour* run(std::shared_ptr<sm::StateMachine> g) {
        // A new object per run keeps the relays and subscriptions of an earlier round out of the
        // next one, since relay() looks at the newest unit.
        unit = loop.create("Unit");
        auto* r = unit->addComponent<sm::StateMachineBehaviour>();
        r->SetStateMachine(std::move(g));
        // Pausing stops the loop from stepping the runner, while a direct Step() still works, so a
        // test decides exactly when pending events are asked for.
        r->isPaused = true;
        r->Step();
        return r;
    }
    // Null until a condition has put a handler on the unit, which happens on entry and not when
    // the graph is built.
    sm::PlexaEventHandler* relay() const { return unit->getComponent<sm::PlexaEventHandler>(); }
    engine::GameObject* visitor(const std::string& name = "Visitor") { return loop.create(name); }

    engine::TestLoop loop;
    engine::GameObject* unit = nullptr;
    sm::State *any = nullptr, *wait = nullptr, *watch = nullptr, *done = nullptr, *left = nullptr;
};

using Raise = std::function<void(sm::PlexaEventHandler&, engine::GameObject*)>;

// Every contact condition against every field of the handler: each passes on its own field only
// (the 2D forms on the same fields as the 3D ones, since the handler relays both kinds there).
TEST_F(EventConditions, EachContactConditionPassesOnItsOwnRelayField) {
    const std::vector<std::pair<const char*, Raise>> fields = {
        {"triggerEnter", [](sm::PlexaEventHandler& h, engine::GameObject* o) { h.onTriggerEnter.invoke(o); }},
        {"triggerExit", [](sm::PlexaEventHandler& h, engine::GameObject* o) { h.onTriggerExit.invoke(o); }},
        {"triggerStay", [](sm::PlexaEventHandler& h, engine::GameObject* o) { h.onTriggerStay.invoke(o); }},
        {"collisionEnter", [](sm::PlexaEventHandler& h, engine::GameObject* o) { h.onCollisionEnter.invoke(o); }},
        {"collisionExit", [](sm::PlexaEventHandler& h, engine::GameObject* o) { h.onCollisionExit.invoke(o); }},
        {"collisionStay", [](sm::PlexaEventHandler& h, engine::GameObject* o) { h.onCollisionStay.invoke(o); }},
    };
    using Add = std::function<void(EventConditions&)>;
    // One row pairs a condition with the single handler field expected to satisfy it; the texts
    // also serve as the failure trace.
    struct Case {
        const char* condition;
        Add add;
        const char* field;
    };
    // The tag carries the condition type into the lambda by deduction. The returned function reads
    // wait and done when it is called, so it must run after graph() has set them for that round.
    auto add = [](auto tag) -> Add {
        using C = typename decltype(tag)::type;
        return [](EventConditions& f) { f.watching<C>(f.wait, f.done); };
    };
    const Case cases[] = {
        {"OnTriggerEnter", add(std::type_identity<ev::OnTriggerEnter>{}), "triggerEnter"},
        {"OnTriggerEnter2D", add(std::type_identity<ev::OnTriggerEnter2D>{}), "triggerEnter"},
        {"OnTriggerExit", add(std::type_identity<ev::OnTriggerExit>{}), "triggerExit"},
        {"OnTriggerExit2D", add(std::type_identity<ev::OnTriggerExit2D>{}), "triggerExit"},
        {"OnTriggerStay", add(std::type_identity<ev::OnTriggerStay>{}), "triggerStay"},
        {"OnTriggerStay2D", add(std::type_identity<ev::OnTriggerStay2D>{}), "triggerStay"},
        {"OnCollisionEnter", add(std::type_identity<ev::OnCollisionEnter>{}), "collisionEnter"},
        {"OnCollisionExit", add(std::type_identity<ev::OnCollisionExit>{}), "collisionExit"},
        {"OnCollisionStay", add(std::type_identity<ev::OnCollisionStay>{}), "collisionStay"},
    };
    // Nine conditions against six fields give 54 runs: nine must end in Done and the other 45 must
    // stay in Wait.
    for (const Case& c : cases)
        for (const auto& [field, raise] : fields) {
            SCOPED_TRACE(std::string(c.condition) + " on " + field);
            auto g = graph();
            c.add(*this);
            auto* r = run(g);
            ASSERT_NE(relay(), nullptr);  // added by the entry
            raise(*relay(), visitor());
            r->Step();
            // One side is made a std::string so that the texts are compared; two plain char
            // pointers would compare addresses.
            EXPECT_EQ(r->currentState->name, std::string(field) == c.field ? "Done" : "Wait");
        }
}

TEST_F(EventConditions, AContactBegunAndEndedBetweenStepsFiresTheFirstTransition) {
    // The callbacks come in the same order in both rounds and only the order of the transitions
    // changes. With exit added first the runner ends in Left, although the enter event was raised
    // earlier.
    for (bool exitFirst : {false, true}) {
        SCOPED_TRACE(exitFirst);
        auto g = graph();
        if (exitFirst) watching<ev::OnTriggerExit>(wait, left);
        watching<ev::OnTriggerEnter>(wait, done);
        if (!exitFirst) watching<ev::OnTriggerExit>(wait, left);
        auto* r = run(g);
        auto* v = visitor();
        relay()->onTriggerEnter.invoke(v);
        relay()->onTriggerExit.invoke(v);
        // Both events are pending at this one step, so the first transition whose condition holds
        // decides, not the first event.
        r->Step();
        EXPECT_EQ(r->currentState->name, exitFirst ? "Left" : "Done");
    }
}

// [gate, event]: the event waits until the gate opens. [event, gate]: the check that asks the
// event consumes it, the gate fails, and the event is lost. `other` is written either way.
TEST_F(EventConditions, AnEventIsConsumedOnlyWhenItsConditionIsAsked) {
    for (bool eventFirst : {false, true}) {
        SCOPED_TRACE(eventFirst);
        auto g = graph();
        // Gate and event sit on one transition, so both must hold, and the order in which they are
        // added is the order in which they are asked.
        auto* t = wait->AddTransition(done);
        if (!eventFirst) gate(t);
        auto* c = t->AddCondition<ev::OnTriggerEnter>();
        bindTo(*c->gameObject, "Owner");
        bindTo(*c->other, "Visitor");
        if (eventFirst) gate(t);
        auto* r = run(g);
        // Two visitors before a single step show that the later one overwrites the earlier in the
        // bound parameter.
        relay()->onTriggerEnter.invoke(visitor("First"));
        relay()->onTriggerEnter.invoke(visitor("Latest"));
        r->Step();
        EXPECT_EQ(r->currentState->name, "Wait");
        // Read through the runner, whose parameters are the ones the running conditions write.
        // With the gate first the event condition has not been asked yet, so the visitor can only
        // have been stored by the callback itself.
        auto* seen = static_cast<sm::ObjectParameter*>(r->GetParameter("Visitor"));
        ASSERT_NE(seen->Value().get(), nullptr);
        EXPECT_EQ(static_cast<engine::GameObject*>(seen->Value().get())->name(), "Latest");
        r->SetParameter("Gate", engine::Value(true));
        r->Step();
        // With the gate first the event is still pending and now passes. With the event first the
        // previous step used it up, so the open gate alone is not enough.
        EXPECT_EQ(r->currentState->name, eventFirst ? "Wait" : "Done");
    }
}

TEST_F(EventConditions, SeveralEventsCountAsOneAndLeavingDropsThePendingOne) {
    // No runner takes part here. The unit is set by hand because relay() searches it, and the
    // condition is driven through OnEnter, Validate and OnExit directly.
    unit = loop.create("Unit");
    auto c = sm::makeNode<ev::OnTriggerEnter>();
    c->gameObject->SetValue(unit);
    c->OnEnter();
    auto* v = visitor();
    for (int i = 0; i < 3; ++i) relay()->onTriggerEnter.invoke(v);
    // Three raises leave one pending mark, not a count: the first check passes and clears it, and
    // the second finds nothing.
    EXPECT_TRUE(c->Validate());
    EXPECT_FALSE(c->Validate());
    relay()->onTriggerEnter.invoke(v);
    // Leaving does two things, checked in turn: it clears the event raised just before, and it
    // unsubscribes, so the next raise has no effect.
    c->OnExit();
    EXPECT_FALSE(c->Validate());
    relay()->onTriggerEnter.invoke(v);  // no longer subscribed
    EXPECT_FALSE(c->Validate());
    // The handler component stays on the object with no subscribers, ready for the next entry.
    EXPECT_EQ(relay()->onTriggerEnter.size(), 0u);
    c->OnEnter();  // the same handler again: one per object
    EXPECT_EQ(unit->getComponents<sm::PlexaEventHandler>().size(), 1u);
    EXPECT_EQ(relay()->onTriggerEnter.size(), 1u);
}

TEST_F(EventConditions, AnEventWhileTheStateIsNotCurrentHasNoLaterEffect) {
    auto g = graph();
    watching<ev::OnTriggerEnter>(watch, done);
    auto* r = run(g);
    // Switching by name enters Watch at once, so its condition is already subscribed when the next
    // line raises the event.
    r->SetState("Watch");
    auto* v = visitor();
    relay()->onTriggerEnter.invoke(v);  // pending, then dropped by leaving
    r->SetState("Wait");
    relay()->onTriggerEnter.invoke(v);  // nobody listens
    r->SetState("Watch");
    // A step back in Watch would fire if either earlier event had been remembered.
    r->Step();
    EXPECT_EQ(r->currentState->name, "Watch");
    // Raised while Watch is current, the same event does pass, so the condition was subscribed
    // afresh by the second entry.
    relay()->onTriggerEnter.invoke(v);
    r->Step();
    EXPECT_EQ(r->currentState->name, "Done");
}

TEST_F(EventConditions, AnAnyStateConditionListensForTheRunnersWholeLife) {
    auto g = graph();
    // The condition hangs on the any state, which the switches between Wait and Done do not leave,
    // so it needs no new entry to hear the next event.
    auto* alarm = any->AddTransition(done)->AddCondition<ev::OnCustomEvent>();
    alarm->_event->SetValue("Alarm");
    auto* r = run(g);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        r->SetState("Wait");
        // Zero, one and two idle steps in turn. Staying in Wait through them also shows that the
        // previous round's event was used up.
        for (int i = 0; i < round; ++i) r->Step();
        EXPECT_EQ(r->currentState->name, "Wait");
        r->SendEvent("Alarm");
        r->Step();
        EXPECT_EQ(r->currentState->name, "Done");
    }
}

TEST_F(EventConditions, OnCustomEventMatchesTheExactName) {
    struct Case {
        const char* sent;
        bool passes;
    };
    // "open" differs in case and "Opened" merely begins with the name, so neither matches "Open".
    for (Case c : {Case{"Open", true}, Case{"open", false}, Case{"Opened", false}, Case{"", false}}) {
        SCOPED_TRACE(c.sent);
        auto g = graph();
        wait->AddTransition(done)->AddCondition<ev::OnCustomEvent>()->_event->SetValue("Open");
        auto* r = run(g);
        r->SendEvent(c.sent);
        r->Step();
        EXPECT_EQ(r->currentState->name, c.passes ? "Done" : "Wait");
    }
}

TEST_F(EventConditions, EachEntryOfOnPlexaEventAddsARelayAndListensToTheNewestOnly) {
    auto g = graph();
    auto* c = watching<ev::OnPlexaEvent>(watch, done);
    c->type = sm::EventType::OnMouseOver;
    bindTo(*c->store, "Visitor");
    auto* r = run(g);
    // Setting the state that is already current enters it again, so five calls make five entries
    // and five relays.
    for (int i = 0; i < 5; ++i) r->SetState("Watch");
    auto relays = unit->getComponents<sm::PlexaEventTrigger>();
    ASSERT_EQ(relays.size(), 5u);
    for (size_t i = 0; i < relays.size(); ++i) {
        EXPECT_EQ(relays[i]->type, sm::EventType::OnMouseOver);
        // Of the indices 0 to 4 only the last has a listener: an entry drops the subscription to
        // the relay before it.
        EXPECT_EQ(relays[i]->onTrigger.size(), i + 1 == relays.size() ? 1u : 0u);
    }
    relays.front()->onTrigger.invoke(visitor("Old"));
    r->Step();
    EXPECT_EQ(r->currentState->name, "Watch");
    // The bound parameter is checked before the step, since the callback stores the object and the
    // step merely acts on the pending event.
    relays.back()->onTrigger.invoke(unit);
    auto* seen = static_cast<sm::ObjectParameter*>(r->GetParameter("Visitor"));
    EXPECT_EQ(seen->Value().get(), unit);
    r->Step();
    EXPECT_EQ(r->currentState->name, "Done");
    EXPECT_EQ(relays.back()->onTrigger.size(), 0u);  // left: unsubscribed
}

// A graph swapped away drops its copy without leaving the state: the relays it listened to live
// on, and calling them afterwards reaches nothing of the dropped copy.
TEST_F(EventConditions, RelaysOutlivingADroppedCopyCallNothingOfIt) {
    // The pad is separate from the runner's unit, so its handler is untouched by whatever happens
    // to the runner.
    auto* pad = loop.create("Pad");
    auto g = graph();
    wait->AddTransition(done)->AddCondition<ev::OnTriggerEnter>()->gameObject->SetValue(pad);
    any->AddTransition(left)->AddCondition<ev::OnCustomEvent>()->_event->SetValue("Alarm");
    auto* r = run(g);
    auto* padRelay = pad->getComponent<sm::PlexaEventHandler>();
    ASSERT_NE(padRelay, nullptr);
    // Proves the subscription existed, without which the zero after the swap would mean nothing.
    EXPECT_EQ(padRelay->onTriggerEnter.size(), 1u);
    auto plain = std::make_shared<sm::StateMachine>();
    plain->AddState<sm::AnyState>("Any", "any");
    plain->AddState("Idle", "idle")->isDefaultState = true;
    r->SetStateMachine(plain);
    // The count falls to zero as soon as the graph is replaced, before any further step.
    EXPECT_EQ(padRelay->onTriggerEnter.size(), 0u);
    padRelay->onTriggerEnter.invoke(visitor());
    r->SendEvent("Alarm");
    r->Step();
    EXPECT_EQ(r->currentState->name, "Idle");
}

TEST_F(EventConditions, ANoneObjectDisablesTheConditionWithItsName) {
    auto g = graph();
    auto* c = wait->AddTransition(done)->AddCondition<ev::OnTriggerEnter>();
    // A name without a value: the lookup yields no object, and the name is what the log message
    // has to show.
    c->gameObject->parameterName = "Door";
    auto* p = watch->AddTransition(done)->AddCondition<ev::OnPlexaEvent>();
    p->gameObject->parameterName = "Button";
    auto* r = run(g);
    // The expected text must match the logged message letter for letter, its spelling included.
    EXPECT_TRUE(logged("GameObject paramter Door in condition StateMachine.Condition.UEvent.OnTriggerEnter is null. "
                       "Condition disabled!"));
    // A missing object does not fall back to the runner's own: no handler appears on the unit.
    EXPECT_EQ(relay(), nullptr);
    // Watch's condition is first entered here, so its message cannot appear earlier.
    r->SetState("Watch");
    EXPECT_TRUE(logged("GameObject paramter Button in condition StateMachine.Condition.UEvent.OnPlexaEvent is null. "
                       "Condition disabled!"));
    EXPECT_TRUE(unit->getComponents<sm::PlexaEventTrigger>().empty());
}

TEST_F(EventConditions, OnLevelWasLoadedPassesAfterEachLoadOfAKeptRunner) {
    loop.writeContent("scenes/build.json", R"(["First", "Second"])");
    loop.restart();  // the build list is read when the world starts
    loop.writeContent("scenes/First.json", R"({"objects": []})");
    loop.writeContent("scenes/Second.json", R"({"objects": []})");
    // This load comes before the runner exists, so it must not count as an event for the condition
    // added below.
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    auto g = graph();
    wait->AddTransition(done)->AddCondition<ev::OnLevelWasLoaded>();
    auto* r = run(g);
    // The unit has to be marked before the second load, or it would go away with the old scene,
    // together with its handler and runner.
    loop.world().dontDestroyOnLoad(unit);
    ASSERT_NE(relay(), nullptr);  // on the runner's own object
    // A step with no load since entry stays in Wait, which ties the later change to the second
    // load.
    r->Step();
    EXPECT_EQ(r->currentState->name, "Wait");
    ASSERT_TRUE(loop.world().loadSceneNow("Second"));
    r->Step();
    EXPECT_EQ(r->currentState->name, "Done");
}

}  // namespace
