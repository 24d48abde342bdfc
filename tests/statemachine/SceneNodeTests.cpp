// The scene-object conditions and the steering, message and setter actions the unit graphs use.
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/AnyState.h"
#include "statemachine/GraphFile.h"
#include "statemachine/NodeType.h"
#include "statemachine/State.h"
#include "statemachine/StateMachine.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/StateTransition.h"
#include "statemachine/action/LookAt.h"
#include "statemachine/action/Seek.h"
#include "statemachine/action/SendMessage.h"
#include "statemachine/action/SetFloat.h"
#include "statemachine/action/SetObject.h"
#include "statemachine/action/navmeshagent/SetDestination.h"
#include "statemachine/action/navmeshagent/Stop.h"
#include "statemachine/condition/Distance.h"
#include "statemachine/condition/ExitTime.h"
#include "statemachine/condition/IsTag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sm = StateMachine;
namespace cond = StateMachine::Condition;
namespace act = StateMachine::Action;

namespace {

// Records the messages it is sent.
class Inbox : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Inbox>& t);
    // Kept in order of arrival, so a test can compare the whole list and notice a missing, doubled
    // or swapped message.
    std::vector<std::string> got;
    void aniAttack() { got.push_back("aniAttack"); }
    // `std::to_string` writes six decimals, so 2.5 is recorded as "hit 2.500000". An expected text
    // has to be built with the same function.
    void hit(float f) { got.push_back("hit " + std::to_string(f)); }
};

// Ties each method to the text a message uses to name it. The SendMessage test relies on these
// strings matching the names it sends.
void Inbox::describe(engine::TypeInfo<Inbox>& t) {
    t.base<engine::Behaviour>();
    t.method("aniAttack", &Inbox::aniAttack);
    t.method("hit", &Inbox::hit);
}

// Passes when any captured line contains `text`, so a check can give the start of a message and
// leave out the rest.
bool logged(const std::string& text) {
    auto lines = engine::log::captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class SceneNodes : public ::testing::Test {
protected:
    // `loop` is a member, so it already exists when the current world is asked for here. The tags
    // are added before the test body because the IsTag test gives one of them to an object.
    void SetUp() override {
        engine::log::clearCaptured();
        engine::World::current().tags().addTag("My");
        engine::World::current().tags().addTag("Enumy");
    }
    engine::GameObject* at(const std::string& name, engine::Vec3 p) {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(p);
        return g;
    }
    // A walkable 40 x 40 floor around the origin.
    void floor() {
        // The area spans -20 to 20 on both axes, which leaves a unit at (100, 0, 100) off the mesh
        // even after this has run.
        auto* area = loop.create("Floor")->addComponent<engine::NavArea>();
        area->setEnabled(false);  // the area is read when enabled
        area->size = {40, 40};
        area->setEnabled(true);
    }

    engine::TestLoop loop;
};

TEST_F(SceneNodes, DistanceAppliesEveryComparerRule) {
    // The offsets 3 and 4 give a distance of exactly 5, so the Equal and boundary rows can compare
    // with a plain literal.
    auto* a = at("A", {3, 0, 4});
    auto* b = at("B", {0, 0, 0});
    auto d = sm::makeNode<cond::Distance>();
    d->first->SetValue(a);
    d->second->SetValue(b);
    d->OnEnter();
    ASSERT_TRUE(d->enabled);
    // At a distance of 5 the value 5 separates the strict comparers from those that include
    // equality, and 4.9 gives Greater a case that holds. The last row forces a comparer of 9,
    // which must answer false.
    struct Case {
        sm::FloatComparer c;
        float value;
        bool holds;
    } cases[] = {{sm::FloatComparer::Equal, 5, true},          {sm::FloatComparer::NotEqual, 5, false},
                 {sm::FloatComparer::LessOrEqual, 5, true},    {sm::FloatComparer::GreaterOrEqual, 5, true},
                 {sm::FloatComparer::Less, 5, false},          {sm::FloatComparer::Greater, 4.9f, true},
                 {static_cast<sm::FloatComparer>(9), 5, false}};
    // The condition was entered once, before the loop. Changing the comparer and the value between
    // checks works because validation reads both each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.c));
        d->comparer = c.c;
        d->value->SetValue(c.value);
        EXPECT_EQ(d->Validate(), c.holds);
    }
}

TEST_F(SceneNodes, DistanceFallsBackToTheSecondPositionThenTheOrigin) {
    auto* a = at("A", {0, 0, 2});
    auto d = sm::makeNode<cond::Distance>();
    d->first->SetValue(a);
    d->comparer = sm::FloatComparer::Equal;
    // From z = 2 to z = 7 is 5, the value the Equal comparer is given next. From the origin it
    // would be 2, so only this position can pass.
    d->secondPosition->SetValue({0, 0, 7});
    d->value->SetValue(5);
    EXPECT_TRUE(d->Validate());  // `second` holds none
    // If this object were used, the distance would be 98 and the check would fail, which shows
    // that its position is ignored while the field is marked as not in use.
    d->second->SetValue(at("B", {0, 0, 100}));
    d->second->isNone = true;  // a "Don't Use" field is not looked at
    EXPECT_TRUE(d->Validate());
    // Neither the second object nor a second position is left now, so the distance is the length
    // of the first position, 2.
    d->secondPosition.reset();
    d->value->SetValue(2);
    EXPECT_TRUE(d->Validate());  // from the origin
}

TEST_F(SceneNodes, ANoneObjectDisablesTheConditionWithItsFullName) {
    auto d = sm::makeNode<cond::Distance>();
    // Both object fields are unset, yet the message names `first`.
    d->OnEnter();
    EXPECT_FALSE(d->enabled);
    EXPECT_TRUE(logged("GameObject paramter first in condition StateMachine.Condition.Distance is null. Condition disabled!"));
}

TEST_F(SceneNodes, IsTagTakesTheHealMarkOut) {
    auto* hero = at("Hero", {});
    hero->setTag("My");
    auto t = sm::makeNode<cond::IsTag>();
    t->target->SetValue(hero);
    t->equals->SetValue(true);
    t->OnEnter();
    ASSERT_TRUE(t->enabled);
    // The mark "HeroHeal" is cut from the wanted tag before comparing, so "MyHeroHeal" becomes
    // "My" and matches, while "EnumyHeroHeal" becomes "Enumy" and does not. "my" fails because
    // letter case counts.
    struct Case {
        const char* tag;
        bool holds;
    } cases[] = {{"MyHeroHeal", true}, {"My", true}, {"Enumy", false}, {"EnumyHeroHeal", false}, {"my", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        t->tag->SetValue(c.tag);
        EXPECT_EQ(t->Validate(), c.holds);
    }
    hero->setTag("Untagged");
    // The mark stands here twice and both are removed. What is left does not match an untagged
    // object, so the condition is false, and with `equals` false it turns true.
    t->tag->SetValue("HeroHealHeroHeal");  // the empty text
    EXPECT_FALSE(t->Validate());
    t->equals->SetValue(false);
    EXPECT_TRUE(t->Validate());
}

// A graph that leaves its default state when ExitTime lets it.
class TimedGraph : public SceneNodes {
protected:
    // Builds the whole graph before handing it to the behaviour: the default state Wait leads to
    // Done through one ExitTime condition. The asset is held by a shared pointer, so it can
    // outlive this function.
    sm::StateMachineBehaviour* run(float seconds, bool remember = false) {
        auto asset = std::make_shared<sm::StateMachine>();
        asset->name = "Timed";
        asset->AddState<sm::AnyState>("Any", "any");
        auto* wait = asset->AddState("Wait", "wait");
        wait->isDefaultState = true;
        auto* done = asset->AddState("Done", "done");
        auto* c = wait->AddTransition(done)->AddCondition<cond::ExitTime>();
        c->time->SetValue(seconds);
        c->remember->SetValue(remember);
        auto* r = loop.create("Unit")->addComponent<sm::StateMachineBehaviour>();
        r->SetStateMachine(asset);
        return r;
    }
};

TEST_F(TimedGraph, ExitTimeRunsOnGameTime) {
    // Game time now runs 2.4 times as fast as wall time, so a wait of 2 game seconds takes about
    // 0.83 wall seconds. A wait counted on the wrong clock would miss the bounds below.
    loop.world().clock().setTimeScale(2.4);
    auto* r = run(2);
    loop.step(3);  // the first step enters the state
    // Both clocks are read only once the state has been entered, so the frames before that do not
    // count towards the wait.
    double enteredGame = engine::Time::time(), enteredWall = engine::Time::unscaledTime();
    double firedGame = 0, firedWall = 0;
    // A frame adds 2.4 / 60 = 0.04 game seconds, so 200 frames give 8 seconds, far more than the
    // wait needs. The limit only keeps a transition that never fires from hanging the test. The
    // clocks are read after each step, so they end on the frame in which the state changed.
    for (int i = 0; i < 200 && r->currentState->name == "Wait"; ++i) {
        loop.step();
        firedGame = engine::Time::time();
        firedWall = engine::Time::unscaledTime();
    }
    ASSERT_EQ(r->currentState->name, "Done");
    EXPECT_GT(firedGame - enteredGame, 2.0);
    // the first check past 2 s: checks come every third frame
    EXPECT_LE(firedGame - enteredGame, 2.0 + 3 * 2.4 / 60 + 1e-9);
    // The expected wall time is 2 / 2.4, about 0.833 seconds, give or take the three frames
    // between checks.
    EXPECT_NEAR(firedWall - enteredWall, 2.0 / 2.4, 3.0 / 60);
}

TEST(ExitTimeAlone, RememberKeepsARunningDeadline) {
    engine::TestLoop loop;
    auto& clock = loop.world().clock();
    auto e = sm::makeNode<cond::ExitTime>();
    e->time->SetValue(5);
    e->remember->SetValue(true);
    // Steps until the clock has reached `t`. It can stop slightly past it, since time moves in
    // whole frames, which is why `t0` is read back from the clock and not taken as 10.
    auto at = [&](double t) {
        while (clock.time() < t) loop.step();
    };
    at(10);
    double t0 = clock.time();
    e->OnEnter();  // deadline t0 + 5
    at(t0 + 3);
    // Without `remember` this entry would move the deadline to about t0 + 8.
    e->OnEnter();  // still running: kept
    EXPECT_DOUBLE_EQ(e->exitTime, t0 + 5);
    at(t0 + 5.5);
    EXPECT_TRUE(e->Validate());
    // The old deadline lies behind the clock now, so `remember` has nothing to keep. The new one
    // is about t0 + 10.5, and the condition that was true a line earlier becomes false.
    e->OnEnter();  // passed: a new wait
    EXPECT_NEAR(e->exitTime, clock.time() + 5, 1e-9);
    EXPECT_FALSE(e->Validate());
}

TEST_F(SceneNodes, SetDestinationPrefersAnInUseTarget) {
    floor();
    auto* unit = at("Unit", {0, 0, 0});
    auto* agent = unit->addComponent<engine::NavMeshAgent>();
    auto* goal = at("Goal", {5, 0, 5});
    auto s = sm::makeNode<act::UNavMeshAgent::SetDestination>();
    s->gameObject->SetValue(unit);
    // Both a position and a target object are set, so the agent's destination shows which of them
    // wins.
    s->destination->SetValue({-3, 0, 2});
    s->target->SetValue(goal);
    s->OnEnter();
    EXPECT_TRUE(s->IsFinished());
    EXPECT_TRUE(engine::approx(agent->destination(), {5, 0, 5}));
    // The goal stays stored in the field but is out of use, so the action falls back to the
    // position. The node had finished, so it is reset before it is entered again.
    s->target->isNone = true;
    s->Reset();
    s->OnEnter();
    EXPECT_TRUE(engine::approx(agent->destination(), {-3, 0, 2}));
}

TEST_F(SceneNodes, NavigationActionsNeedAnObjectAndAnAgent) {
    auto s = sm::makeNode<act::UNavMeshAgent::Stop>();
    s->OnEnter();
    EXPECT_FALSE(s->enabled);
    // Unlike the message of the conditions, this one does not name the field.
    EXPECT_TRUE(logged("GameObject paramter in action StateMachine.Action.UNavMeshAgent.Stop is null."));
    auto d = sm::makeNode<act::UNavMeshAgent::SetDestination>();
    // This time the object is set but carries no agent, which leads to the second message. The
    // text checked below runs on directly after "disabled!" with no space, as the action writes
    // it.
    d->gameObject->SetValue(at("Bare", {}));
    d->OnEnter();
    EXPECT_FALSE(d->enabled);
    EXPECT_TRUE(logged("Missing Component! StateMachine.Action.UNavMeshAgent.SetDestination requires the NavMeshAgent "
                       "component on the GameObject. Action disabled!If you added"));
}

TEST_F(SceneNodes, StopOffTheMeshKeepsTryingUntilTheAgentStandsOnIt) {
    auto* unit = at("Unit", {100, 0, 100});
    auto* agent = unit->addComponent<engine::NavMeshAgent>();
    // No floor exists yet, so the entry has to fail. Without this check the test could pass on an
    // agent that was stopped at once.
    ASSERT_FALSE(agent->isOnNavMesh());
    auto s = sm::makeNode<act::UNavMeshAgent::Stop>();
    s->gameObject->SetValue(unit);
    s->stopUpdates->SetValue(true);
    s->OnEnter();
    EXPECT_FALSE(s->IsFinished());
    EXPECT_FALSE(agent->isStopped());
    floor();
    // The new floor does not reach the unit at (100, 0, 100), so the agent has to be moved onto it
    // before the retry can work.
    ASSERT_TRUE(agent->warp({1, 0, 1}));
    // The update repeats the stop that the entry could not do, and succeeds now that the agent is
    // on the mesh.
    s->OnUpdate();
    EXPECT_TRUE(agent->isStopped());
    EXPECT_FALSE(s->IsFinished());  // it never finishes after a failed entry
}

TEST_F(SceneNodes, SeekFollowsItsTargetAndKeepsTheLastPositionWhenItIsGone) {
    floor();
    auto* unit = at("Unit", {0, 0, 0});
    auto* agent = unit->addComponent<engine::NavMeshAgent>();
    auto* prey = at("Prey", {4, 0, 0});
    auto s = sm::makeNode<act::Seek>();
    s->gameObject->SetValue(unit);
    s->target->SetValue(prey);
    s->speed->SetValue(2);
    s->stoppingDistance->SetValue(1.5f);
    s->OnEnter();
    ASSERT_TRUE(s->enabled);
    // Entering copies the speed and the stopping distance from the action to the agent, replacing
    // the agent's own settings.
    EXPECT_FLOAT_EQ(agent->speed, 2);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 1.5f);
    EXPECT_TRUE(engine::approx(agent->destination(), {4, 0, 0}));
    // The destination does not follow by itself: each update reads the target's position again and
    // passes it to the agent.
    prey->transform()->setPosition({0, 0, 6});
    s->OnUpdate();
    EXPECT_TRUE(engine::approx(agent->destination(), {0, 0, 6}));
    // The step makes sure the target is really gone before the update. The action must then leave
    // the agent's last destination alone and keep running, not finish or send the agent elsewhere.
    engine::destroy(prey);
    loop.step();
    s->OnUpdate();
    EXPECT_TRUE(engine::approx(agent->destination(), {0, 0, 6}));
    EXPECT_FALSE(s->IsFinished());
}

TEST_F(SceneNodes, SeekWithoutATargetIsDisabled) {
    floor();
    auto* unit = at("Unit", {});
    // The agent is present, so the missing target is the only reason for the action to turn itself
    // off.
    unit->addComponent<engine::NavMeshAgent>();
    auto s = sm::makeNode<act::Seek>();
    s->gameObject->SetValue(unit);
    s->OnEnter();
    EXPECT_FALSE(s->enabled);
    EXPECT_TRUE(logged("GameObject paramter in action StateMachine.Action.Seek is null."));
}

TEST_F(SceneNodes, LookAtInYStaysUpright) {
    auto* unit = at("Unit", {0, 0, 0});
    // The foe is 3 ahead and 5 up. With `inY` set the height is ignored, leaving (0, 0, 1);
    // without it the direction is (0, 5, 3) normalized, about (0, 0.86, 0.51).
    auto* foe = at("Foe", {0, 5, 3});
    auto l = sm::makeNode<act::LookAt>();
    l->gameObject->SetValue(unit);
    l->target->SetValue(foe);
    l->inY->SetValue(true);
    l->OnEnter();
    EXPECT_TRUE(engine::approx(unit->transform()->forward(), {0, 0, 1}));
    EXPECT_TRUE(l->IsFinished());
    l->inY->SetValue(false);
    // The action already reported that it was finished, yet an update still turns the unit and
    // reads `inY` anew.
    l->OnUpdate();
    EXPECT_TRUE(engine::approx(unit->transform()->forward(), engine::Vec3{0, 5, 3}.normalized()));
    auto self = sm::makeNode<act::LookAt>();
    self->gameObject->SetValue(unit);
    self->target->SetValue(unit);
    engine::log::clearCaptured();
    self->OnEnter();
    EXPECT_FALSE(self->enabled);
    EXPECT_TRUE(engine::log::captured().empty());  // aimed at itself: silently off
}

TEST_F(SceneNodes, SendMessagePassesTheChosenArgument) {
    auto* unit = at("Unit", {});
    auto* inbox = unit->addComponent<Inbox>();
    auto m = sm::makeNode<act::SendMessage>();
    m->gameObject->SetValue(unit);
    m->methodName->SetValue("aniAttack");
    // No parameter type has been chosen, so the message goes out without an argument and reaches
    // the method that takes none.
    m->OnEnter();
    m->methodName->SetValue("hit");
    m->parameterType = act::MessageParameterType::Float;
    m->floatParameter->SetValue(2.5f);
    // The same node sends a second message, now with a float, so it is reset before being entered
    // again.
    m->Reset();
    m->OnEnter();
    EXPECT_EQ(inbox->got, (std::vector<std::string>{"aniAttack", "hit " + std::to_string(2.5f)}));
    auto empty = sm::makeNode<act::SendMessage>();
    // The object is set, which leaves the method name as the only thing missing.
    empty->gameObject->SetValue(unit);
    empty->OnEnter();
    EXPECT_FALSE(empty->enabled);
    EXPECT_TRUE(logged("Could not execute StateMachine.Action.SendMessage, because the methodName parameter is empty."));
}

// The library's nodes load from graph files under their dotted names, and setters write bound
// machine parameters.
TEST_F(SceneNodes, GraphFilesNameNodesByTheirDottedNames) {
    // The file is written under Resources with its extension and loaded below as "AI/Setter",
    // without either. `Owner` is not among the declared parameters, yet it must resolve to the
    // object that runs the graph. The transition waits for `range` to hold 2.5, so B can only be
    // reached after SetFloat has written it.
    loop.writeContent("Resources/AI/Setter.fsm", R"({
      "name": "Setter",
      "parameters": [{"kind": "Float", "name": "range", "value": 0}, {"kind": "Object", "name": "Target"}],
      "states": [
        {"id": "any", "name": "Any", "kind": "AnyState"},
        {"id": "a", "name": "A", "default": true,
         "actions": [
           {"type": "StateMachine.Action.SetFloat", "fields": {"parameter": {"reference": "range"}, "value": {"value": 2.5}}},
           {"type": "StateMachine.Action.SetObject", "fields": {"parameter": {"reference": "Target"}, "value": {"reference": "Owner"}}}
         ],
         "transitions": [{"name": "near", "target": "b", "conditions": [
           {"type": "StateMachine.Condition.CompareFloat",
            "fields": {"parameter": {"reference": "range"}, "comparer": 2, "value": {"value": 2.5}}}]}]},
        {"id": "b", "name": "B"}
      ]
    })");
    auto* r = loop.create("Unit")->addComponent<sm::StateMachineBehaviour>();
    r->SetStateMachine(sm::GraphFile::Load("AI/Setter"));
    loop.step(3);
    // Boxed gives a null pointer when the value is not a float, so this must stop the test before
    // the next line dereferences it.
    ASSERT_NE(r->GetParameter("range")->Boxed().get<float>(), nullptr);
    EXPECT_FLOAT_EQ(*r->GetParameter("range")->Boxed().get<float>(), 2.5f);
    EXPECT_EQ(r->GetParameter("Target")->Boxed().object<engine::GameObject>(), r->gameObject());
    // Conditions are not checked on every frame, so a few more steps give the transition its
    // chance to fire.
    loop.step(3);
    EXPECT_EQ(r->currentState->name, "B");
    // B could be reached even if some node type had not been recognised, so the log is searched
    // for such a complaint as well.
    EXPECT_FALSE(logged("unknown"));
}

}  // namespace

// Stands outside the unnamed namespace, where `Inbox` can still be named because members of an
// unnamed namespace are visible in the scope around it.
ENGINE_DESCRIBED(Inbox)
