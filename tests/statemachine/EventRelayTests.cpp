// The relays that turn the engine's contact, pointer and scene-load callbacks into callbacks the
// event conditions subscribe to.
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "statemachine/PlexaEventHandler.h"
#include "statemachine/PlexaEventTrigger.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sm = StateMachine;

namespace {

class Relays : public ::testing::Test {
protected:
    engine::GameObject* at(const std::string& name, engine::Vec3 p) {
        engine::GameObject* g = loop.create(name);
        g->transform()->setPosition(p);
        return g;
    }
    // A kinematic body that moves only when told to.
    engine::Rigidbody* body(engine::GameObject* g, bool kinematic = true) {
        auto* rb = g->addComponent<engine::Rigidbody>();
        rb->isKinematic = kinematic;
        rb->useGravity = false;
        return rb;
    }
    static std::function<void(engine::GameObject*)> recordInto(std::vector<std::string>& out, std::string what) {
        return [&out, what](engine::GameObject* g) { out.push_back(what + ":" + (g ? g->name() : "none")); };
    }
    engine::TestLoop loop;
};

TEST_F(Relays, TriggersOfBothKindsReachOneHandlerAnd2DCollisionsDoNot) {
    auto* zone = at("Zone", {0, 0, 0});
    zone->addComponent<engine::SphereCollider>()->setTrigger(true);
    zone->addComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* handler = sm::PlexaEventHandler::on(zone);
    EXPECT_EQ(sm::PlexaEventHandler::on(zone), handler);  // one per object
    std::vector<std::string> heard;
    handler->onTriggerEnter.add(recordInto(heard, "enter"));
    handler->onTriggerExit.add(recordInto(heard, "exit"));
    handler->onCollisionEnter.add(recordInto(heard, "collide"));

    auto* ball = at("Ball", {10, 0, 0});
    ball->addComponent<engine::SphereCollider>();
    body(ball);
    auto* disc = at("Disc", {-10, 0, 0});
    disc->addComponent<engine::CircleCollider2D>();
    body(disc);
    // A solid 2D pair away from the zone: a wall and a crate on a moving body.
    auto* wall = at("Wall", {0, 20, 0});
    wall->addComponent<engine::BoxCollider2D>();
    auto* wallHandler = sm::PlexaEventHandler::on(wall);
    wallHandler->onTriggerEnter.add(recordInto(heard, "wall-enter"));
    wallHandler->onCollisionEnter.add(recordInto(heard, "wall-collide"));
    auto* relay = wall->addComponent<sm::PlexaEventTrigger>();
    relay->type = sm::EventType::OnCollisionEnter2D;
    relay->onTrigger.add(recordInto(heard, "relay"));
    auto* crate = at("Crate", {5, 20, 0});
    crate->addComponent<engine::CircleCollider2D>();
    body(crate, false);

    loop.step(2);
    ball->transform()->setPosition({0.2f, 0, 0});
    loop.step(3);
    disc->transform()->setPosition({-0.2f, 0, 0});
    crate->transform()->setPosition({0.5f, 20, 0});
    loop.step(3);
    ball->transform()->setPosition({10, 0, 0});
    loop.step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter:Ball", "enter:Disc", "relay:Crate", "exit:Ball"}));
}

// One trigger relay per kind on one object; a scenario raises a few kinds, and only the relays
// of those kinds pass their objects on.
TEST_F(Relays, ATriggerRelayPassesOnlyItsOwnKind) {
    auto* cam = at("Cam", {0, 0, -10});
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    auto* pad = at("Pad", {0, 0, 0});
    pad->addComponent<engine::BoxCollider>()->setTrigger(true);
    pad->addComponent<engine::BoxCollider2D>();
    std::map<int, std::vector<std::string>> heard;
    for (int kind = 0; kind <= 17; ++kind) {
        auto* relay = pad->addComponent<sm::PlexaEventTrigger>();
        relay->type = static_cast<sm::EventType>(kind);
        relay->onTrigger.add([&heard, kind](engine::GameObject* g) {
            auto& list = heard[kind];
            if (list.empty() || list.back() != g->name()) list.push_back(g->name());
        });
    }
    auto* visitor = at("Visitor", {0, 0, 30});
    visitor->addComponent<engine::SphereCollider>();
    body(visitor);
    auto* rock = at("Rock", {4, 0, 0});
    rock->addComponent<engine::CircleCollider2D>();
    body(rock, false);
    auto& in = loop.world().input();
    in.movePointer(0, {10, 10});
    loop.step(2);
    visitor->transform()->setPosition({0, 0, 0.2f});  // a 3D trigger contact
    rock->transform()->setPosition({0.5f, 0, 0});      // a 2D collision
    loop.step(3);
    visitor->transform()->setPosition({0, 0, 30});
    rock->transform()->setPosition({4, 0, 0});
    in.movePointer(0, {568, 320});  // over the pad
    loop.step(3);
    const std::map<int, std::vector<std::string>> expected = {
        {0, {"Visitor"}},  {1, {"Visitor"}}, {2, {"Visitor"}},  // trigger enter, exit, stay
        {9, {"Rock"}},     {10, {"Rock"}},   {11, {"Rock"}},    // 2D collision enter, exit, stay
        {15, {"Pad"}},     {17, {"Pad"}},                        // mouse enter and over: the relay's own object
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(Relays, AKeptHandlerHearsEverySceneLoadOnce) {
    loop.writeContent("scenes/build.json", R"(["First", "Second"])");
    loop.restart();  // the build list is read when the world starts
    loop.writeContent("scenes/First.json", R"({"objects": [{"name": "Here"}]})");
    loop.writeContent("scenes/Second.json", R"({"objects": [{"name": "There"}]})");
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    auto* keeper = loop.create("Keeper");
    loop.world().dontDestroyOnLoad(keeper);
    auto* handler = sm::PlexaEventHandler::on(keeper);
    std::vector<int> loads;
    handler->OnSceneLoadedDel.add([&loads](int index) { loads.push_back(index); });
    loop.step();
    ASSERT_TRUE(loop.world().loadSceneNow("Second"));
    loop.step();
    ASSERT_TRUE(loop.world().loadSceneNow("First"));
    loop.step();
    EXPECT_EQ(loads, (std::vector<int>{1, 0}));
}

}  // namespace
