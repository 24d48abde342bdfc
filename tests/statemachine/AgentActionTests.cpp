// The actions that set and read a navigation agent.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/action/navmeshagent/ApplyRootMotion.h"
#include "statemachine/action/navmeshagent/GetAngularVelocity.h"
#include "statemachine/action/navmeshagent/GetCurrentOffMeshLinkData.h"
#include "statemachine/action/navmeshagent/Resume.h"
#include "statemachine/action/navmeshagent/SetSpeed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

namespace sm = StateMachine;
namespace nav = StateMachine::Action::UNavMeshAgent;

namespace {

// True if a captured log line contains `text`. `SetUp` clears the capture, so only lines of the
// current test count.
bool logged(const std::string& text) {
    auto lines = engine::log::captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Fixture with a walkable floor and a unit whose agent stands on it. The tests call the hooks of
// each action by hand, without a runner, and then read the agent or the action's output
// parameters.
class AgentActions : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        auto* area = loop.create("Floor")->addComponent<engine::NavArea>();
        // The area is off while its size changes, so that enabling it brings in the floor at 40 by
        // 40.
        area->setEnabled(false);
        area->size = {40, 40};
        area->setEnabled(true);
        unit = loop.create("Unit");
        agent = unit->addComponent<engine::NavMeshAgent>();
        agent->updateRotation = false;  // the unit keeps facing +z
    }
    engine::TestLoop loop;
    engine::GameObject* unit = nullptr;
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(AgentActions, AngularVelocityIsTheSignedTurnOverTheResponseTime) {
    struct Case {
        float goalX;
        bool moving;
        float expected;
    };
    // The unit faces +z, so a goal on +x is a quarter turn to the right: pi/2 over the 0.5 s
    // response time gives pi radians per second. A goal on -x gives the same with a minus, and an
    // agent without a goal gives 0.
    for (Case c : {Case{5, true, std::numbers::pi_v<float>}, Case{-5, true, -std::numbers::pi_v<float>},
                   Case{0, false, 0.0f}}) {
        SCOPED_TRACE(c.goalX);
        // Each case gets its own agent, so no path or velocity is carried over from the case
        // before.
        unit = loop.create("Walker");
        agent = unit->addComponent<engine::NavMeshAgent>();
        // With rotation on, the agent would turn towards its goal while the loop steps, and the
        // angle would no longer be the full quarter turn.
        agent->updateRotation = false;
        loop.step();
        if (c.moving) {
            ASSERT_TRUE(agent->setDestination({c.goalX, 0, 0}));
            // The path may need some frames before the agent wants to move. The wait ends after
            // ten, and the assertion below then reports a velocity that never came.
            for (int i = 0; i < 10 && agent->desiredVelocity().sqrMagnitude() == 0; ++i) loop.step();
            ASSERT_GT(agent->desiredVelocity().sqrMagnitude(), 0);
        }
        auto a = sm::makeNode<nav::GetAngularVelocity>();
        a->gameObject->SetValue(unit);
        a->responseTime->SetValue(0.5f);
        // A value that no case expects, so an action that writes nothing fails even where 0 is
        // expected.
        a->store->SetValue(99);
        a->OnEnter();
        EXPECT_NEAR(a->store->Value(), c.expected, 1e-3);
        EXPECT_TRUE(a->IsFinished());
    }
}

TEST_F(AgentActions, OffAnyLinkTheLinkDataIsTheInvalidOne) {
    auto d = sm::makeNode<nav::GetCurrentOffMeshLinkData>();
    d->gameObject->SetValue(unit);
    // The outputs start with values that differ from the invalid link's, so each check proves a
    // write.
    d->activated->SetValue(true);
    d->valid->SetValue(true);
    d->linkType->SetValue("Jump");
    d->endPos->SetValue({1, 2, 3});
    d->OnEnter();
    EXPECT_FALSE(d->activated->Value());
    EXPECT_FALSE(d->valid->Value());
    EXPECT_EQ(d->linkType->Value(), "");
    EXPECT_TRUE(engine::approx(d->endPos->Value(), {0, 0, 0}));
}

TEST_F(AgentActions, SettersRewriteAtEveryStepWithEveryFrame) {
    auto s = sm::makeNode<nav::SetSpeed>();
    s->gameObject->SetValue(unit);
    s->speed->SetValue(7);
    s->everyFrame = true;
    s->OnEnter();
    EXPECT_FLOAT_EQ(agent->speed, 7);
    EXPECT_FALSE(s->IsFinished());
    // Changed behind the action's back: only a new write in `OnUpdate` can bring the 7 back.
    agent->speed = 1;
    s->OnUpdate();
    EXPECT_FLOAT_EQ(agent->speed, 7);
    auto r = sm::makeNode<nav::Resume>();
    r->gameObject->SetValue(unit);
    agent->stop();
    r->OnEnter();
    EXPECT_FALSE(agent->isStopped());
    EXPECT_FALSE(r->IsFinished());  // once per entry, never finished
}

TEST_F(AgentActions, ApplyRootMotionOnlyChecksAtEntry) {
    auto a = sm::makeNode<nav::ApplyRootMotion>();
    a->gameObject->SetValue(unit);
    a->value->SetValue(true);
    a->OnEnter();
    EXPECT_FALSE(a->enabled);
    EXPECT_TRUE(logged("Missing Component! StateMachine.Action.UNavMeshAgent.ApplyRootMotion requires the Animator "
                       "component on the GameObject. Action disabled!"));
    unit->addComponent<engine::Animator>();
    // A new action, because the first one disabled itself when it found no animator.
    auto b = sm::makeNode<nav::ApplyRootMotion>();
    b->gameObject->SetValue(unit);
    b->value->SetValue(true);
    b->OnEnter();
    EXPECT_TRUE(b->enabled);
    EXPECT_FALSE(agent->updateRotation);  // untouched: still the fixture's false
    // Entry found false and left it. The opposite value now shows that the update writes nothing
    // either.
    agent->updateRotation = true;
    b->OnUpdate();
    EXPECT_TRUE(agent->updateRotation);
}

}  // namespace
