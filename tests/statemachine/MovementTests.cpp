// The steering actions that move units through their navigation agents.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "statemachine/action/Flee.h"
#include "statemachine/action/Move.h"
#include "statemachine/action/Patrol.h"
#include "statemachine/action/Wander.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sm = StateMachine;
namespace act = StateMachine::Action;

namespace {

// Matches any part of a captured line, so a test can give just the message without whatever the
// log puts around it. SetUp clears the captured lines first, so what is found comes from the
// current test.
bool logged(const std::string& text) {
    auto lines = engine::log::captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// A 60 by 60 floor with one unit on it that carries a navigation agent. The tests call OnEnter and
// OnUpdate by hand instead of running a state machine. The raw pointers refer to objects created
// in the loop and are valid only while it keeps them.
class Movement : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        auto* area = loop.create("Floor")->addComponent<engine::NavArea>();
        // The size is a plain field, so it is set while the area is disabled; enabling the area
        // afterwards brings it in with 60 by 60 instead of its default size.
        area->setEnabled(false);
        area->size = {60, 60};
        area->setEnabled(true);
        unit = at("Unit", {0, 0, 1});
        agent = unit->addComponent<engine::NavMeshAgent>();
    }
    engine::GameObject* at(const std::string& name, engine::Vec3 p, engine::Transform* parent = nullptr) {
        engine::GameObject* g = loop.create(name, parent);
        g->transform()->setPosition(p);
        return g;
    }
    engine::TestLoop loop;
    engine::GameObject* unit = nullptr;
    engine::NavMeshAgent* agent = nullptr;
};

// The unit stands at z = 1, so waypoint 1 at the origin is nearest (distance 1, the others about
// 8.06). The patrol heads for the one after it, index 2, and then wraps around: 2, 0, 1, 2, 0.
TEST_F(Movement, PatrolStartsAfterTheNearestWaypointAndCycles) {
    auto* root = at("Route", {});
    std::vector<engine::Vec3> points{{-8, 0, 0}, {0, 0, 0}, {8, 0, 0}};
    for (auto p : points) at("Point", p, root->transform());
    auto p = sm::makeNode<act::Patrol>();
    p->gameObject->SetValue(unit);
    p->waypointRoot->SetValue(root);
    p->speed->SetValue(20);
    p->angularSpeed->SetValue(720);
    p->threshold->SetValue(0.5f);
    p->OnEnter();
    std::vector<int> visited{p->waypointIndex};
    EXPECT_TRUE(engine::approx(agent->destination(), points[2]));
    // The limit of 2000 steps makes a stuck agent fail the comparison below instead of hanging the
    // test.
    for (int i = 0; i < 2000 && visited.size() < 5; ++i) {
        loop.step();
        p->OnUpdate();
        // A leg takes many steps, so the index is noted only when it differs from the last one
        // noted.
        if (p->waypointIndex != visited.back()) visited.push_back(p->waypointIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 0, 1, 2, 0}));
    EXPECT_FALSE(p->IsFinished());
}

// OnEnter finds the empty root, clears enabled and names the root in its warning. OnUpdate is then
// called by hand although the action is disabled, and has to cope with zero waypoints.
TEST_F(Movement, PatrolWithoutWaypointsIsDisabledWithAWarning) {
    auto p = sm::makeNode<act::Patrol>();
    p->gameObject->SetValue(unit);
    p->waypointRoot->SetValue(at("Empty", {}));
    p->OnEnter();
    EXPECT_FALSE(p->enabled);
    EXPECT_TRUE(logged("StateMachine.Action.Patrol needs waypoints: the waypoint root Empty has no children. Action disabled!"));
    p->OnUpdate();  // nothing to divide by, nothing happens
}

// Three stages: a hunter farther away than fleedDistance leaves the destination alone, one inside
// it causes a new plan, and a destroyed one disables the action.
TEST_F(Movement, FleeReplansOnceTheTargetIsNearAndFailsWhenItIsGone) {
    auto* hunter = at("Hunter", {0, 0, -9});
    auto f = sm::makeNode<act::Flee>();
    f->gameObject->SetValue(unit);
    f->target->SetValue(hunter);
    f->speed->SetValue(2);
    f->fleedDistance->SetValue(3);
    f->OnEnter();
    // The hunter is at z = -9 and the unit at z = 1, so straight away from it is +z. The point
    // lies 5 units on: 1 + 5 = 6.
    EXPECT_TRUE(engine::approx(agent->destination(), {0, 0, 6}));
    loop.step();
    // Read again after the step, so that the comparison covers only what OnUpdate does to the
    // destination.
    engine::Vec3 first = agent->destination();
    f->OnUpdate();
    EXPECT_TRUE(engine::approx(agent->destination(), first));  // still far: kept
    engine::Vec3 p = unit->transform()->position();
    // A distance of 2 is below the fleedDistance of 3. The hunter is now on the +x side, so the
    // new point lies 5 units towards -x, counted from where the unit stands now and not from where
    // it started.
    hunter->transform()->setPosition(p + engine::Vec3{2, 0, 0});
    f->OnUpdate();
    EXPECT_TRUE(engine::approx(agent->destination(), p + engine::Vec3{-5, 0, 0}));
    engine::destroy(hunter);
    loop.step();
    f->OnUpdate();
    EXPECT_FALSE(f->enabled);
    // Disabling must also drop the path, or the agent would go on walking to the last flee point.
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(logged("The target of StateMachine.Action.Flee is gone. Action disabled!"));
}

// With a turnRate of 0 the heading stays +z, so the first point is wanderDistance ahead of the
// unit: 1 + 6 = 7.
TEST_F(Movement, WanderWithoutAStartKeepsPickingPointsAhead) {
    auto w = sm::makeNode<act::Wander>();
    w->gameObject->SetValue(unit);
    w->startPosition->isNone = true;
    w->speed->SetValue(10);
    w->angularSpeed->SetValue(720);
    w->threshold->SetValue(1);
    w->wanderDistance->SetValue(6);
    w->turnRate->SetValue(0);
    w->OnEnter();
    EXPECT_TRUE(engine::approx(agent->destination(), {0, 0, 7}));
    int picks = 0;
    engine::Vec3 last = agent->destination();
    for (int i = 0; i < 600 && picks < 2; ++i) {
        loop.step();
        // Taken after the step and before OnUpdate, this is the position a new point is picked
        // from. The unit may still be up to the threshold short of the old point, so measuring
        // from that point would not give 6.
        engine::Vec3 from = unit->transform()->position();
        w->OnUpdate();
        if (!engine::approx(agent->destination(), last)) {
            ++picks;
            last = agent->destination();
            EXPECT_NEAR(engine::Vec3::distance(from, last), 6, 1e-3);
        }
    }
    EXPECT_EQ(picks, 2);
}

// A walker standing on a ground box; its controller reports the ground.
class ControllerMove : public Movement {
protected:
    // The box is 1 high and centred at y = -0.5, which puts its top at y = 0. The walker starts
    // above it and has to be grounded before the action is entered.
    void SetUp() override {
        Movement::SetUp();
        auto* ground = at("Ground", {0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({40, 1, 40});
        walker = at("Walker", {0, 1.5f, 10});
        cc = walker->addComponent<engine::CharacterController>();
        // Moves without any velocity of their own let the walker settle on the box; the loop ends
        // when simpleMove returns true, or after 120 steps, and the assertion below tells the two
        // apart.
        loop.stepUntil([&] { return cc->simpleMove({0, 0, 0}); }, 120);
        ASSERT_TRUE(cc->isGrounded());
        move = sm::makeNode<act::Move>();
        move->gameObject->SetValue(walker);
        move->speed->SetValue(2);
        move->jumpSpeed->SetValue(4);
        move->OnEnter();
        ASSERT_TRUE(move->enabled);
    }
    // One step of the action; the walker's motion during it.
    engine::Vec3 stepMotion() {
        loop.step();
        // Read after the loop's step, so the difference holds only what OnUpdate moved.
        engine::Vec3 before = walker->transform()->position();
        move->OnUpdate();
        return walker->transform()->position() - before;
    }
    engine::GameObject* walker = nullptr;
    engine::CharacterController* cc = nullptr;
    // As a member of the derived fixture it is destroyed before the base's loop, and so before the
    // objects it refers to.
    std::unique_ptr<act::Move> move;
};

// On the ground the action presses down at 0.9 units per second. A set jump adds jumpSpeed to that
// for one update and is then cleared, so holding the parameter does not repeat it.
TEST_F(ControllerMove, GroundedWithGravityPressesDownAndJumpsOnce) {
    move->useGravity->SetValue(true);
    // The lift leaves half a unit of free space below, without which the ground would stop the
    // small downward motion being measured.
    walker->transform()->setPosition(walker->transform()->position() + engine::Vec3{0, 0.5f, 0});  // still flagged grounded
    float dt = 0;
    engine::Vec3 d = stepMotion();
    // The length of the step just taken. The jump check below uses the same value, so it relies on
    // the loop's steps being equally long.
    dt = static_cast<float>(engine::Time::deltaTime());
    EXPECT_NEAR(d.y, -0.9f * dt, 1e-4);
    move->jump->SetValue(true);
    // The walker was left in the air and must land again for the jump to count. OnUpdate is not
    // called meanwhile, so the jump set above is still waiting.
    loop.stepUntil([&] { return cc->simpleMove({0, 0, 0}); }, 120);  // grounded again
    ASSERT_TRUE(cc->isGrounded());
    walker->transform()->setPosition(walker->transform()->position() + engine::Vec3{0, 0.5f, 0});
    d = stepMotion();
    // Jump and downward press combine in the same update: 4 - 0.9 = 3.1 units per second upwards.
    EXPECT_NEAR(d.y, (4 - 0.9f) * dt, 1e-4);
    EXPECT_FALSE(move->jump->Value());
}

// The jump parameter is used up only with gravity on; here it stays true. The walker is turned by
// 90 degrees about the up axis, so the direction (0, 0, 1) gives +z in world space but +x in its
// own space, at 2 units per second in both.
TEST_F(ControllerMove, WithoutGravityJumpIsLeftAloneAndSelfSpaceFollowsTheObject) {
    move->useGravity->SetValue(false);
    move->jump->SetValue(true);
    move->direction->SetValue({0, 0, 1});
    walker->transform()->setRotation(engine::Quat::angleAxis(90, engine::Vec3::up()));
    engine::Vec3 d = stepMotion();
    float dt = static_cast<float>(engine::Time::deltaTime());
    EXPECT_TRUE(engine::approx(d, {0, 0, 2 * dt}, 1e-3f));  // world space: along z
    EXPECT_TRUE(move->jump->Value());
    move->space = engine::Space::Self;
    d = stepMotion();
    EXPECT_TRUE(engine::approx(d, {2 * dt, 0, 0}, 1e-3f));  // the object's forward is +x
}

}  // namespace
