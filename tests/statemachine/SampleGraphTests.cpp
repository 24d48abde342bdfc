// The sample graphs of the real content run as they are shipped.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "statemachine/GraphCheck.h"
#include "statemachine/GraphFile.h"
#include "statemachine/State.h"
#include "statemachine/StateMachineBehaviour.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/ObjectParameter.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sm = StateMachine;

namespace {

// A door that only notes what it is told.
class DoorLog : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<DoorLog>& t) {
        t.base<engine::Behaviour>();
        // The test calls neither method itself, so the words in `said` arrive through these
        // registered names. Renaming one here cuts off callers that use the name.
        t.method("OpenDoor", &DoorLog::open);
        t.method("CloseDoor", &DoorLog::close);
    }
    // Keeps every call in order, repeats included, so a second "open" in a row would show up in
    // the comparison.
    std::vector<std::string> said;
    void open() { said.push_back("open"); }
    void close() { said.push_back("close"); }
};
ENGINE_COMPONENT(DoorLog)

TEST(SampleGraphs, ThePatrolSampleWalksItsRouteInACycle) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    auto* area = loop.create("Floor")->addComponent<engine::NavArea>();
    // The size is set while the area is off, so the enable that follows already works with 40 by
    // 40.
    area->setEnabled(false);
    area->size = {40, 40};
    area->setEnabled(true);
    auto* route = loop.create("Route");
    std::vector<engine::Vec3> points{{-6, 0, 0}, {0, 0, 6}, {6, 0, 0}};
    // The points become children of the route in the order of `points`, so the indices noted in
    // `visited` match the child order.
    for (auto p : points) loop.create("Point", route->transform())->transform()->setPosition(p);
    auto* unit = loop.create("Guard");
    unit->transform()->setPosition({0, 0, 5});  // nearest the second point
    auto* agent = unit->addComponent<engine::NavMeshAgent>();
    auto* r = unit->addComponent<sm::StateMachineBehaviour>();
    auto graph = sm::GraphFile::Load("AI/Samples/Patrol");
    ASSERT_NE(graph, nullptr);
    r->SetStateMachine(graph);
    // Six frames hold two steps of the runner, which steps at every third frame.
    loop.step(6);
    EXPECT_EQ(r->currentState->name, "Wait");  // no route yet
    r->SetParameter("Route", engine::Value(route));
    std::vector<int> visited;
    // The frame limit turns a stalled patrol into a failed comparison instead of an endless loop.
    // The destination is looked at in each frame but noted only when it differs from the last one,
    // so a leg of many frames counts once.
    for (int i = 0; i < 3000 && visited.size() < 4; ++i) {
        loop.step();
        for (size_t k = 0; k < points.size(); ++k)
            if (agent->hasPath() && engine::approx(agent->destination(), points[k]) &&
                (visited.empty() || visited.back() != static_cast<int>(k)))
                visited.push_back(static_cast<int>(k));
    }
    EXPECT_EQ(r->currentState->name, "Walk");
    // The unit starts 1 away from point 1 and about 7.8 from the other two, and the first leg
    // leads to the point after the nearest, 2. The fourth entry shows that the route wraps around
    // past its end and comes back to 2.
    EXPECT_EQ(visited, (std::vector<int>{2, 0, 1, 2}));
}

TEST(SampleGraphs, TheTriggerDoorOpensWhileSomethingIsInsideItsTrigger) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    auto* gate = loop.create("Gate");
    auto* zone = gate->addComponent<engine::BoxCollider>();
    zone->setTrigger(true);
    // The box reaches 1 from its centre, so the walker is inside at x = 0.5 and well outside at x
    // = 10.
    zone->setSize({2, 2, 2});
    auto* door = gate->addComponent<DoorLog>();
    auto* r = gate->addComponent<sm::StateMachineBehaviour>();
    auto graph = sm::GraphFile::Load("AI/Samples/TriggerDoor");
    ASSERT_NE(graph, nullptr);
    r->SetStateMachine(graph);
    auto* walker = loop.create("Walker");
    walker->transform()->setPosition({10, 0, 0});
    walker->addComponent<engine::SphereCollider>();
    // Kinematic, so gravity does not carry the walker off and only the setPosition calls below
    // move it.
    walker->addComponent<engine::Rigidbody>()->isKinematic = true;
    // Reads the parameter anew at each call. The cast is unchecked, so the graph must declare
    // "Open" as a Bool parameter.
    auto open = [&] { return static_cast<sm::BoolParameter*>(r->GetParameter("Open"))->Value(); };

    loop.step(9);
    EXPECT_EQ(r->currentState->name, "Closed");
    EXPECT_FALSE(open());
    walker->transform()->setPosition({0.5f, 0, 0});
    loop.step(9);
    EXPECT_EQ(r->currentState->name, "Open");
    EXPECT_TRUE(open());
    EXPECT_EQ(static_cast<sm::ObjectParameter*>(r->GetParameter("Visitor"))->Value().get(), walker);
    loop.step(9);  // staying inside keeps it open
    EXPECT_EQ(r->currentState->name, "Open");
    walker->transform()->setPosition({10, 0, 0});
    loop.step(9);
    EXPECT_EQ(r->currentState->name, "Closed");
    EXPECT_FALSE(open());
    // The first "close" belongs to the start, while the walker is still far away. The extra nine
    // frames spent inside add no second "open".
    EXPECT_EQ(door->said, (std::vector<std::string>{"close", "open", "close"}));
}

TEST(SampleGraphs, TheSpawnerMakesRaisesAndDestroysCopiesOnATimer) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    auto* spawner = loop.create("Spawner");
    auto* r = spawner->addComponent<sm::StateMachineBehaviour>();
    auto graph = sm::GraphFile::Load("AI/Samples/Spawner");
    ASSERT_NE(graph, nullptr);
    r->SetStateMachine(graph);
    auto spawned = [&] { return static_cast<sm::ObjectParameter*>(r->GetParameter("Spawned"))->Value(); };
    // References rather than raw pointers, because the check below asks each one whether its
    // object still exists.
    std::vector<engine::Ref<engine::Object>> copies;
    float highest = 0;
    // 360 frames are 6 s at 60 frames a second, enough for about three and a half cycles of 1.7 s.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        loop.step();
        engine::Ref<engine::Object> now = spawned();
        // Frames without a living copy are passed over, and a copy seen in many frames is noted
        // once.
        if (now && (copies.empty() || copies.back().get() != now.get())) copies.push_back(now);
        if (auto* g = dynamic_cast<engine::GameObject*>(now.get())) highest = std::max(highest, g->transform()->position().y);
    }
    ASSERT_GE(copies.size(), 3u);  // a cycle of about 1.7 s
    // The last copy is left out, since the run may end while it is still alive.
    for (size_t i = 0; i + 1 < copies.size(); ++i) EXPECT_FALSE(copies[i]) << "copy " << i << " still lives";
    // A second holds 20 steps, so a full climb is about 10 and the limit leaves half of it as
    // margin.
    EXPECT_GT(highest, 5.0f);  // half a unit a step for a second
    // An action that finds its object parameter null disables itself, so this shows that none did
    // during the run. It looks at the running copy because that is where actions get switched off.
    EXPECT_TRUE(std::all_of(r->executingStateMachine->states.begin(), r->executingStateMachine->states.end(),
                            [](const auto& s) {
                                return std::all_of(s->actions.begin(), s->actions.end(),
                                                   [](const auto& a) { return a->enabled; });
                            }));
}

TEST(SampleGraphs, TheListWalkVisitsEveryGateInOrderThenStops) {
    engine::TestLoop loop{engine::TestLoopOptions{.contentRoot = MORVANE_SOURCE_DIR "/content"}};
    // Captured lines outlive a single test, so older ones must go before the log is read below.
    engine::log::clearCaptured();
    auto* walker = loop.create("Walk");
    auto* r = walker->addComponent<sm::StateMachineBehaviour>();
    auto graph = sm::GraphFile::Load("AI/Samples/ListWalk");
    ASSERT_NE(graph, nullptr);
    r->SetStateMachine(graph);
    loop.step(60 * 8);
    std::vector<std::string> said;
    // Cutting at the marker drops whatever prefix the log puts before the message.
    for (const std::string& line : engine::log::captured())
        if (auto at = line.find("list walk: "); at != std::string::npos) said.push_back(line.substr(at));
    EXPECT_EQ(said, (std::vector<std::string>{"list walk: gate north", "list walk: gate east", "list walk: gate south",
                                               "list walk: every gate visited"}));
    EXPECT_EQ(r->currentState->name, "Done");
}

TEST(SampleGraphs, TheContentCheckCountsNodesOfUnknownTypes) {
    engine::TestLoop loop;
    loop.writeContent("Resources/AI/Good.fsm", R"({"name": "Good", "states": [
      {"id": "a", "name": "A", "default": true, "actions": [
        {"type": "StateMachine.Action.SetInt", "fields": {"value": {"value": 1}}}]}]})");
    // The zero here shows that the good graph adds nothing, so the count below comes from the bad
    // one alone.
    EXPECT_EQ(sm::checkGraphs(loop.world()), 0);
    loop.writeContent("Resources/AI/Bad.fsm", R"({"name": "Bad", "states": [
      {"id": "a", "name": "A", "default": true,
       "actions": [{"type": "StateMachine.Action.Teleport", "name": "jump"}],
       "transitions": [{"name": "t", "target": "a", "conditions": [{"type": "StateMachine.Condition.IsBlue"}]}]}]})");
    // Nodes are counted, not files: one for the unknown action type and one for the unknown
    // condition type inside the transition.
    EXPECT_EQ(sm::checkGraphs(loop.world()), 2);
}

}  // namespace
