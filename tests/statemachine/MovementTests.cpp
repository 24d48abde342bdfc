// The steering actions that move units through their navigation agents.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/action/Flee.h"
#include "statemachine/action/Patrol.h"
#include "statemachine/action/Wander.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sm = StateMachine;
namespace act = StateMachine::Action;

namespace {

bool logged(const std::string& text) {
    auto lines = engine::log::captured();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class Movement : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::clearCaptured();
        auto* area = loop.create("Floor")->addComponent<engine::NavArea>();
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
    for (int i = 0; i < 2000 && visited.size() < 5; ++i) {
        loop.step();
        p->OnUpdate();
        if (p->waypointIndex != visited.back()) visited.push_back(p->waypointIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 0, 1, 2, 0}));
    EXPECT_FALSE(p->IsFinished());
}

TEST_F(Movement, PatrolWithoutWaypointsIsDisabledWithAWarning) {
    auto p = sm::makeNode<act::Patrol>();
    p->gameObject->SetValue(unit);
    p->waypointRoot->SetValue(at("Empty", {}));
    p->OnEnter();
    EXPECT_FALSE(p->enabled);
    EXPECT_TRUE(logged("StateMachine.Action.Patrol needs waypoints: the waypoint root Empty has no children. Action disabled!"));
    p->OnUpdate();  // nothing to divide by, nothing happens
}

TEST_F(Movement, FleeReplansOnceTheTargetIsNearAndFailsWhenItIsGone) {
    auto* hunter = at("Hunter", {0, 0, -9});
    auto f = sm::makeNode<act::Flee>();
    f->gameObject->SetValue(unit);
    f->target->SetValue(hunter);
    f->speed->SetValue(2);
    f->fleedDistance->SetValue(3);
    f->OnEnter();
    EXPECT_TRUE(engine::approx(agent->destination(), {0, 0, 6}));
    loop.step();
    engine::Vec3 first = agent->destination();
    f->OnUpdate();
    EXPECT_TRUE(engine::approx(agent->destination(), first));  // still far: kept
    engine::Vec3 p = unit->transform()->position();
    hunter->transform()->setPosition(p + engine::Vec3{2, 0, 0});
    f->OnUpdate();
    EXPECT_TRUE(engine::approx(agent->destination(), p + engine::Vec3{-5, 0, 0}));
    engine::destroy(hunter);
    loop.step();
    f->OnUpdate();
    EXPECT_FALSE(f->enabled);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(logged("The target of StateMachine.Action.Flee is gone. Action disabled!"));
}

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

}  // namespace
