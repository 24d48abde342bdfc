// The sample graphs of the real content run as they are shipped.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/GraphCheck.h"
#include "statemachine/GraphFile.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sm = StateMachine;

namespace {

TEST(SampleGraphs, ThePatrolSampleWalksItsRouteInACycle) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    auto* area = loop.create("Floor")->addComponent<engine::NavArea>();
    area->setEnabled(false);
    area->size = {40, 40};
    area->setEnabled(true);
    auto* route = loop.create("Route");
    std::vector<engine::Vec3> points{{-6, 0, 0}, {0, 0, 6}, {6, 0, 0}};
    for (auto p : points) loop.create("Point", route->transform())->transform()->setPosition(p);
    auto* unit = loop.create("Guard");
    unit->transform()->setPosition({0, 0, 5});  // nearest the second point
    auto* agent = unit->addComponent<engine::NavMeshAgent>();
    auto* r = unit->addComponent<sm::StateMachineBehaviour>();
    auto graph = sm::GraphFile::Load("AI/Samples/Patrol");
    ASSERT_NE(graph, nullptr);
    r->SetStateMachine(graph);
    loop.step(6);
    EXPECT_EQ(r->currentState->name, "Wait");  // no route yet
    r->SetParameter("Route", engine::Value(route));
    std::vector<int> visited;
    for (int i = 0; i < 3000 && visited.size() < 4; ++i) {
        loop.step();
        for (size_t k = 0; k < points.size(); ++k)
            if (agent->hasPath() && engine::approx(agent->destination(), points[k]) &&
                (visited.empty() || visited.back() != static_cast<int>(k)))
                visited.push_back(static_cast<int>(k));
    }
    EXPECT_EQ(r->currentState->name, "Walk");
    EXPECT_EQ(visited, (std::vector<int>{2, 0, 1, 2}));
}

TEST(SampleGraphs, TheContentCheckCountsNodesOfUnknownTypes) {
    engine::TestLoop loop;
    loop.writeContent("Resources/AI/Good.fsm", R"({"name": "Good", "states": [
      {"id": "a", "name": "A", "default": true, "actions": [
        {"type": "StateMachine.Action.SetInt", "fields": {"value": {"value": 1}}}]}]})");
    EXPECT_EQ(sm::checkGraphs(loop.world()), 0);
    loop.writeContent("Resources/AI/Bad.fsm", R"({"name": "Bad", "states": [
      {"id": "a", "name": "A", "default": true,
       "actions": [{"type": "StateMachine.Action.Teleport", "name": "jump"}],
       "transitions": [{"name": "t", "target": "a", "conditions": [{"type": "StateMachine.Condition.IsBlue"}]}]}]})");
    EXPECT_EQ(sm::checkGraphs(loop.world()), 2);
}

}  // namespace
