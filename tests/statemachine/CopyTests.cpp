/*
 * Pins down what copying a state machine asset does and how the copied states then enter, check
 * their transitions and exit. Each test builds an asset by hand, turns it into a separate machine
 * through copy() and inspects or drives that copy by index, since states, actions, transitions and
 * conditions keep the order in which they were added. The probe nodes write their calls to one
 * shared journal, so tests about order or skipped calls compare its text. The fixture clears the
 * journal and the captured log before every test.
 */
#include "TestNodes.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "statemachine/AnyState.h"
#include "statemachine/StateMachine.h"

#include <gtest/gtest.h>

namespace sm = StateMachine;
using namespace fsm_test;

namespace {

class Copying : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        engine::log::clearCaptured();
        asset.name = "Unit";
    }
    // Sets the owner before copying and initialises afterwards, so the tests receive a machine
    // that is ready to drive. The caller owns the copy; the asset stays with the fixture and can
    // be copied again.
    std::unique_ptr<sm::StateMachine> copy(engine::GameObject* owner = nullptr) {
        auto c = std::make_unique<sm::StateMachine>();
        c->owner = engine::Ref<engine::GameObject>(owner);
        sm::StateMachine::Copy(asset, *c);
        c->Initialize(nullptr);
        return c;
    }
    sm::StateMachine asset;
};

TEST_F(Copying, TransitionsRelinkByIdToTheFirstStateWithIt) {
    auto* first = asset.AddState("First", "x");
    asset.AddState("Second", "x");
    auto* from = asset.AddState("From", "f");
    from->AddTransition(asset.states[1].get());  // points at "Second", which shares the id
    auto c = copy();
    auto& t = *c->states[2]->transitions[0];
    // The asset's transition points at the second state, but only the id "x" is used to find the
    // target in the copy, and the search stops at the first match. Ids therefore need to be unique
    // for a transition to keep its target.
    EXPECT_EQ(t.toState, c->states[0].get());
    EXPECT_EQ(t.fromState, c->states[2].get());
    // The link must lead to a state of the copy and never back into the asset.
    EXPECT_NE(t.toState, first);
}

TEST_F(Copying, TransitionWithoutTargetIsLoggedByNameAndNeverFires) {
    auto* s = asset.AddState("Idle", "i");
    s->AddTransition(nullptr)->name = "to nowhere";
    auto c = copy();
    EXPECT_TRUE(engine::log::capturedContains("transition 'to nowhere' of state 'Idle' has no target state"));
    // A transition without conditions would normally hold at once, so the null result here comes
    // from the missing target alone.
    EXPECT_EQ(c->states[0]->ValidateTransitions(), nullptr);
}

TEST_F(Copying, CopiedNamesLoseEveryCloneMark) {
    auto* s = asset.AddState("Idle(Clone)", "i");
    // The mark is removed wherever it stands and however often: twice at the end here, and at the
    // front of the transition's name below.
    s->AddAction<Probe>()->name = "walk(Clone)(Clone)";
    auto* t = s->AddTransition(s);
    t->name = "(Clone)loop";
    t->AddCondition<Flag>()->name = "ok(Clone)";
    auto c = copy();
    EXPECT_EQ(c->states[0]->name, "Idle");
    EXPECT_EQ(c->states[0]->actions[0]->name, "walk");
    EXPECT_EQ(c->states[0]->transitions[0]->name, "loop");
    EXPECT_EQ(c->states[0]->transitions[0]->conditions[0]->name, "ok");
}

TEST_F(Copying, TwoCopiesShareNothing) {
    asset.AddParameter<sm::FloatParameter>("speed")->SetValue(1);
    auto* probe = asset.AddState("Idle", "i")->AddAction<Probe>();
    probe->amount->SetValue(2);
    auto a = copy(), b = copy();
    auto& pa = static_cast<Probe&>(*a->states[0]->actions[0]);
    auto& pb = static_cast<Probe&>(*b->states[0]->actions[0]);
    // Changes the first copy in three places: the finished flag, an action field and a machine
    // parameter. The second copy must show none of them, and the asset's field must still read 2.
    pa.Finish();
    pa.amount->SetValue(5);
    a->SetParameter("speed", 3.0f);
    EXPECT_FALSE(pb.IsFinished());
    EXPECT_FLOAT_EQ(pb.amount->Value(), 2);
    EXPECT_FLOAT_EQ(static_cast<sm::FloatParameter*>(b->GetPrameter("speed"))->Value(), 1);
    EXPECT_FLOAT_EQ(probe->amount->Value(), 2);
    // Fields and actions point back to the machine they were copied into, not to the asset or the
    // other copy.
    EXPECT_EQ(pa.amount->stateMachine, a.get());
    EXPECT_EQ(pa.stateMachine, a.get());
}

TEST_F(Copying, OwnerFieldYieldsTheOwnerWithoutAnOwnerParameter) {
    engine::TestLoop loop;
    auto* unit = loop.create("Hero");
    auto* touch = asset.AddState("Idle", "i")->AddAction<Touch>();
    touch->gameObject->isConstant = false;
    // No parameter called "Owner" is added to the asset; the name alone makes the copied field
    // yield the machine's owner. The asset's own field still yields null.
    touch->gameObject->reference = "Owner";
    auto c = copy(unit);
    auto& t = static_cast<Touch&>(*c->states[0]->actions[0]);
    EXPECT_EQ(t.gameObject->Value().get(), unit);
    EXPECT_EQ(touch->gameObject->Value().get(), nullptr);
}

TEST_F(Copying, DontUseFlagsActionFieldsButNotConditionFields) {
    auto* s = asset.AddState("Idle", "i");
    auto* probe = s->AddAction<Probe>();
    probe->amount->reference = "Don't Use";
    probe->amount->isConstant = false;
    auto* flag = s->AddTransition(s)->AddCondition<Flag>();
    flag->flag->reference = "Don't Use";
    flag->flag->isConstant = false;
    auto c = copy();
    // The same reference text sets isNone on the action's field but leaves it unset on the
    // condition's, so a condition cannot rely on that flag.
    EXPECT_TRUE(static_cast<Probe&>(*c->states[0]->actions[0]).amount->isNone);
    EXPECT_FALSE(static_cast<Flag&>(*c->states[0]->transitions[0]->conditions[0]).flag->isNone);
}

TEST_F(Copying, EmptyParameterFieldsStayEmpty) {
    auto* probe = asset.AddState("Idle", "i")->AddAction<Probe>();
    // A parameter field may be a null pointer. Copying has to accept that and must not create a
    // parameter in its place.
    probe->amount.reset();
    auto c = copy();
    auto& p = static_cast<Probe&>(*c->states[0]->actions[0]);
    EXPECT_EQ(p.amount, nullptr);
    EXPECT_EQ(p.total, nullptr);
}

TEST_F(Copying, EnterSkipsDisabledActionsExitResetsAndExitsThemToo) {
    auto* s = asset.AddState("Idle", "i");
    s->AddAction<Probe>()->name = "on";
    auto* off = s->AddAction<Probe>();
    off->name = "off";
    off->enabled = false;
    auto c = copy();
    auto& state = *c->states[0];
    // Marks the disabled action as finished by hand, so that the reset made on exit can be seen.
    // The journal then shows that it was never entered and yet was exited.
    state.actions[1]->Finish();
    state.DoEnter();
    state.DoExit();
    EXPECT_EQ(joined(journal()), "enter:on exit:on exit:off");
    EXPECT_FALSE(state.actions[1]->IsFinished());
    EXPECT_FALSE(state.actions[1]->enabled);  // exit never re-enables
}

TEST_F(Copying, MutedTransitionNeverFiresButItsConditionsEnterAndExit) {
    auto* s = asset.AddState("Idle", "i");
    auto* t = s->AddTransition(s);
    t->mute = true;
    auto* c1 = t->AddCondition<Flag>();
    c1->name = "c";
    // The condition would pass, so only the mute flag can hold the transition back. Entering and
    // exiting still reach the condition, and the journal shows no validation at all.
    c1->flag->SetValue(true);
    auto c = copy();
    auto& state = *c->states[0];
    state.DoEnter();
    EXPECT_EQ(state.ValidateTransitions(), nullptr);
    state.DoExit();
    EXPECT_EQ(joined(journal()), "cond-enter:c cond-exit:c");
}

TEST_F(Copying, TransitionWithoutEnabledConditionsHoldsAtEveryCheck) {
    auto* s = asset.AddState("Idle", "i");
    auto* next = asset.AddState("Next", "n");
    s->AddTransition(next);  // no conditions
    auto* t = next->AddTransition(s);
    auto* off = t->AddCondition<Flag>();
    // Leaves the second transition with a condition list in which nothing is enabled, which counts
    // the same as an empty list: the transition holds.
    off->enabled = false;
    off->name = "off";
    auto c = copy();
    EXPECT_EQ(c->states[0]->ValidateTransitions(), c->states[1].get());
    EXPECT_EQ(c->states[1]->ValidateTransitions(), c->states[0].get());
    EXPECT_EQ(journalOf("validate:"), "");  // a disabled condition is never asked
}

TEST_F(Copying, FirstFailingConditionStopsTheCheck) {
    auto* s = asset.AddState("Idle", "i");
    auto* t = s->AddTransition(s);
    // Neither flag is set to true, so the first condition already fails. The journal holding just
    // "a" shows that the second is not asked, so a condition cannot count on being validated at
    // each check.
    t->AddCondition<Flag>()->name = "a";
    t->AddCondition<Flag>()->name = "b";
    auto c = copy();
    EXPECT_EQ(c->states[0]->ValidateTransitions(), nullptr);
    EXPECT_EQ(journalOf("validate:"), "validate:a");
}

}  // namespace
