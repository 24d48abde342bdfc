/*
 * Checks colliders, rigid bodies, the character controller and the pointer events that colliders
 * receive, from ray and overlap queries up to shapes loaded from scene files. The shape helper
 * sets up one collider per object, and ContactLog writes down the callbacks that reach that
 * object. Queries and immediate force modes are checked with no frame stepped, while contacts,
 * falling and pointer events need the loop to step first. The static Physics calls take no world,
 * so they act on the one the fixture's loop holds. Many expected numbers rest on default shapes: a
 * unit box, and spheres and capsules of radius 0.5.
 */
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/TestLoop.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Records the physics callbacks it gets.
class ContactLog : public Behaviour {
public:
    // The mouse callbacks are found by the names registered here, unlike the trigger and collision
    // ones, which override virtual methods of Behaviour. A name left out would leave its events
    // unrecorded.
    static void describe(TypeInfo<ContactLog>& t) {
        t.base<Behaviour>();
        t.method("onMouseDown", &ContactLog::down);
        t.method("onMouseUp", &ContactLog::up);
        t.method("onMouseEnter", &ContactLog::enter);
        t.method("onMouseExit", &ContactLog::exit);
        t.method("onMouseDrag", &ContactLog::drag);
    }
    std::vector<std::string> events;
    void onTriggerEnter(Collider* c) override { events.push_back("tenter:" + c->name()); }
    // Stays come once per fixed step, so they are counted instead of listed; the event list then
    // holds only the changes and can be compared whole.
    void onTriggerStay(Collider*) override { ++stays; }
    void onTriggerExit(Collider* c) override { events.push_back("texit:" + c->name()); }
    void onCollisionEnter(const Collision& c) override { events.push_back("center:" + c.gameObject->name()); }
    void onCollisionExit(const Collision& c) override { events.push_back("cexit:" + c.gameObject->name()); }
    void down() { events.push_back("down"); }
    void up() { events.push_back("up"); }
    void enter() { events.push_back("enter"); }
    void exit() { events.push_back("exit"); }
    void drag() { ++drags; }
    int stays = 0, drags = 0;
};
ENGINE_COMPONENT(ContactLog)

class PhysicsTest : public ::testing::Test {
protected:
    // Position and layer are set before the collider is added, so it starts out in the right place
    // and on the right layer.
    template <class C>
    C* shape(const std::string& name, Vec3 pos, int layer = 0) {
        auto* g = loop.create(name);
        g->transform()->setPosition(pos);
        g->setLayer(layer);
        return g->addComponent<C>();
    }
    TestLoop loop;
};

TEST_F(PhysicsTest, RaycastFindsNearestWithDistancePointNormalAndBodyObject) {
    auto* box = shape<BoxCollider>("Box", {0, 0, 10});
    box->setSize({2, 2, 2});
    shape<SphereCollider>("Far", {0, 0, 20});
    auto* body = loop.create("Body");
    body->transform()->setPosition({0, 0, 5});
    body->addComponent<Rigidbody>()->useGravity = false;
    auto* part = loop.create("Part", body->transform());
    part->addComponent<CapsuleCollider>();  // upright capsule at the body's place

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.collider->gameObject(), part);
    EXPECT_EQ(hit.gameObject(), body);  // the body's object, not the collider's
    // The capsule stands at z = 5 with radius 0.5, so its near side is at 4.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
    EXPECT_TRUE(approx(hit.normal, {0, 0, -1}));

    auto all = Physics::raycastAll(Ray{{0, 0, 0}, {0, 0, 1}});
    ASSERT_EQ(all.size(), 3u);
    // The hits come nearest first: the box of size 2 at z = 10 begins at 9, and the sphere at 20
    // begins at 19.5.
    EXPECT_NEAR(all[1].distance, 9.0f, 1e-4);
    EXPECT_TRUE(approx(all[1].point, {0, 0, 9}));
    EXPECT_NEAR(all[2].distance, 19.5f, 1e-4);
    // The nearest surface is at 4.5, so a reach of 4 finds nothing; the ray after it points away
    // from everything.
    EXPECT_FALSE(Physics::raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 4.0f));
    EXPECT_FALSE(Physics::raycast(Ray{{0, 0, 0}, {0, 0, -1}}, hit));
}

TEST_F(PhysicsTest, RaycastSkipsMaskedLayersIgnoreRaycastAndDisabledColliders) {
    auto* wall = shape<BoxCollider>("Wall", {0, 0, 5}, 8);
    shape<BoxCollider>("Hidden", {0, 0, 3}, 2);  // Ignore Raycast
    auto* target = shape<SphereCollider>("Target", {0, 0, 10}, 9);
    RaycastHit hit;
    Ray ray{{0, 0, 0}, {0, 0, 1}};
    // The nearer box on layer 2 is passed over because the default mask leaves that layer out, and
    // so the wall is the first hit.
    ASSERT_TRUE(Physics::raycast(ray, hit));
    EXPECT_EQ(hit.collider, wall);
    // The mask has one bit per layer, so 1u << 9 lets through only the target's layer and the ray
    // passes the wall on layer 8.
    ASSERT_TRUE(Physics::raycast(ray, hit, Physics::kInfinity, 1u << 9));
    EXPECT_EQ(hit.collider, target);
    // Only the hidden box, from z = 2.5 to 3.5, lies on this line, as the wall begins at 4.5. The
    // default mask misses it and kAllLayers finds it.
    EXPECT_FALSE(Physics::linecast({0, 0, 0}, {0, 0, 4}));
    EXPECT_TRUE(Physics::linecast({0, 0, 0}, {0, 0, 4}, hit, Physics::kAllLayers));
    wall->setEnabled(false);
    ASSERT_TRUE(Physics::raycast(ray, hit));
    EXPECT_EQ(hit.collider, target);
}

TEST_F(PhysicsTest, OverlapAndCastsFollowTheShapes) {
    shape<SphereCollider>("S", {3, 0, 0});
    auto* box = shape<BoxCollider>("B", {0, 0, 3});
    box->transform()->setEulerAngles({0, 45, 0});
    auto* cap = shape<CapsuleCollider>("C", {-3, 0, 0});
    cap->setDirection(0);  // lying along x: ends at x = -3.5 and -2.5

    // The order of overlap results is not part of what is checked, so the names are sorted before
    // comparing.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 2.6f)), (std::vector<std::string>{"B", "C", "S"}));
    // The capsule's rounded end reaches x = -2, so a radius of 2.05 touches it alone: the sphere
    // begins at 2.5 and the box's corner at 3 - 0.707 = 2.293.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, 2.05f)), (std::vector<std::string>{"C"}));
    // The rotated box's corner points at the origin: 3 - sqrt(0.5) away.
    EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0.3f}, 2.0f)), (std::vector<std::string>{"B"}));
    // From z = 0.3 the corner is 1.993 away and the capsule about 2.018, so a radius of 2.0
    // reaches only the box and 1.95 reaches nothing.
    EXPECT_FALSE(Physics::checkSphere({0, 0, 0.3f}, 1.95f));

    auto hits = Physics::sphereCastAll(Ray{{0, 0, -5}, {0, 0, 1}}, 0.5f, 20);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, box);
    // The distance is how far the sphere's centre travels until it touches: 8 to the box's centre,
    // less 0.707 for the corner and 0.5 for the sphere's own radius.
    EXPECT_NEAR(hits[0].distance, 8 - std::sqrt(0.5f) - 0.5f, 1e-3);
    // A cast that begins inside a shape still reports it, at distance 0.
    EXPECT_EQ(Physics::sphereCastAll(Ray{{3, 0, 0}, {0, 1, 0}}, 0.1f, 5).front().distance, 0.0f);
}

TEST_F(PhysicsTest, TriggerEntersOnceStaysWhileOverlappingAndExitsOnce) {
    auto* zone = shape<BoxCollider>("Zone", {0, 0, 0});
    zone->setTrigger(true);
    zone->setSize({2, 2, 2});
    auto* zlog = zone->gameObject()->addComponent<ContactLog>();
    auto* mover = shape<SphereCollider>("Mover", {-5, 0, 0});
    auto* body = mover->gameObject()->addComponent<Rigidbody>();
    // A kinematic body is moved by the test alone, with no gravity or pushing, yet still makes its
    // collider count for triggers. The zone needs no body of its own to be told.
    body->isKinematic = true;
    auto* mlog = mover->gameObject()->addComponent<ContactLog>();
    // A static sphere without a body never triggers.
    shape<SphereCollider>("Static", {0, 0, 0.5f});

    loop.step(3);
    EXPECT_TRUE(zlog->events.empty());
    // Contacts are worked out in the fixed steps, so the enter arrives while stepping and not from
    // the move itself.
    mover->transform()->setPosition({0, 0, 0});
    loop.step(30);
    mover->transform()->setPosition({5, 0, 0});
    loop.step(3);
    EXPECT_EQ(zlog->events, (std::vector<std::string>{"tenter:Mover", "texit:Mover"}));
    EXPECT_EQ(mlog->events, (std::vector<std::string>{"tenter:Zone", "texit:Zone"}));
    // 30 frames hold 25 fixed steps: one enters, the rest stay.
    EXPECT_GE(zlog->stays, 23);
    EXPECT_LE(zlog->stays, 25);
}

TEST_F(PhysicsTest, IgnoredPairsAndLayersGetNoContact) {
    auto* zone = shape<SphereCollider>("Zone", {0, 0, 0});
    zone->setTrigger(true);
    auto* log = zone->gameObject()->addComponent<ContactLog>();
    auto* a = shape<SphereCollider>("A", {0, 0, 0});
    a->gameObject()->addComponent<Rigidbody>()->isKinematic = true;
    auto* b = shape<SphereCollider>("B", {0, 0, 0}, 8);
    b->gameObject()->addComponent<Rigidbody>()->isKinematic = true;
    // Each rule silences one overlap: the pair rule covers the zone and A, both on layer 0, and
    // the layer rule covers the zone and B on layer 8.
    Physics::ignoreCollision(zone, a);
    Physics::ignoreLayerCollision(0, 8);
    loop.step(3);
    EXPECT_TRUE(log->events.empty());
    // Lifting the pair rule while the two already overlap counts as a fresh enter. B stays silent
    // because the layer rule still holds.
    Physics::ignoreCollision(zone, a, false);
    loop.step(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"tenter:A"}));
}

TEST_F(PhysicsTest, FallingBodyLandsOnGroundWithOneCollisionEnter) {
    // Its centre is at -0.5 and its height is 1, so the top lies at y = 0 and a ball of radius 0.5
    // comes to rest at 0.5.
    auto* ground = shape<BoxCollider>("Ground", {0, -0.5f, 0});
    ground->setSize({20, 1, 20});
    auto* ball = shape<SphereCollider>("Ball", {0, 3, 0});
    auto* rb = ball->gameObject()->addComponent<Rigidbody>();
    auto* log = ball->gameObject()->addComponent<ContactLog>();
    loop.stepSeconds(3);
    for (int i = 0; i < 60; ++i) loop.step();
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.3f);
    // A lasting contact must not be reported again, and a small bounce must not show up as an exit
    // and a second enter.
    EXPECT_EQ(log->events, (std::vector<std::string>{"center:Ground"}));
}

TEST_F(PhysicsTest, ForcesFollowTheirModesAndSleepHolds) {
    auto* g = loop.create("Body");
    auto* rb = g->addComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = 2;
    // An impulse is divided by the mass, 4 / 2 = 2, while the velocity change after it ignores the
    // mass. Both show in the velocity before any step.
    rb->addForce({4, 0, 0}, ForceMode::Impulse);  // +2 m/s at once
    EXPECT_TRUE(approx(rb->velocity(), {2, 0, 0}));
    rb->addForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_TRUE(approx(rb->velocity(), {2, 1, 0}));
    rb->setVelocity({});
    // The default mode is a continuous force, which acts over time: 100 / 2 * 0.02 = 1 once the
    // step has run.
    rb->addForce({100, 0, 0});  // 50 m/s^2 for one step of 0.02 s
    loop.stepSeconds(0.02);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4);
    rb->addTorque({0, 10, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->angularVelocity().y, 10.0f, 1e-4);
    // Sleeping also drops the velocity of 1 the body had; otherwise it would add to the 5 expected
    // from the explosion below.
    rb->sleep();
    Vec3 at = g->transform()->position();
    loop.step(5);
    EXPECT_TRUE(rb->isSleeping());
    EXPECT_EQ(g->transform()->position(), at);
    // The push fades evenly with distance: at 1 out of a radius of 2 it is 10 * (1 - 1 / 2) = 5,
    // and it wakes the body. The later one, 3 away, lies outside the radius and adds nothing.
    rb->addExplosionForce(10, at + Vec3{-1, 0, 0}, 2, 0, ForceMode::VelocityChange);
    EXPECT_FALSE(rb->isSleeping());
    EXPECT_TRUE(approx(rb->velocity(), {5, 0, 0}));  // half way to the edge: half the force
    rb->setVelocity({});
    rb->addExplosionForce(10, at + Vec3{-3, 0, 0}, 2, 0, ForceMode::VelocityChange);
    EXPECT_TRUE(approx(rb->velocity(), {}));
}

TEST_F(PhysicsTest, CharacterControllerStopsAtWallsAndGrounds) {
    auto* ground = shape<BoxCollider>("Ground", {0, -0.5f, 0});
    ground->setSize({20, 1, 20});
    auto* wall = shape<BoxCollider>("Wall", {3, 1, 0});
    wall->setSize({1, 4, 4});
    auto* g = loop.create("Walker");
    g->transform()->setPosition({0, 1.5f, 0});
    auto* cc = g->addComponent<CharacterController>();
    // Being grounded is a result of moving, so a controller that has not moved yet is not
    // grounded.
    EXPECT_FALSE(cc->isGrounded());
    // simpleMove takes only the walking velocity and brings the fall itself; its result says
    // whether the walker stands on the ground, so the same call both moves it and ends the wait.
    loop.stepUntil([&] { return cc->simpleMove({2, 0, 0}); }, 120);
    EXPECT_TRUE(cc->isGrounded());
    // At 2 units a second these two seconds would carry it 4 units, well past the wall, so the
    // final x shows that it was held.
    for (int i = 0; i < 120; ++i) {
        loop.step();
        cc->simpleMove({2, 0, 0});
    }
    EXPECT_NEAR(g->transform()->position().x, 2.0f, 0.02f);  // radius 0.5 against the face at 2.5
    EXPECT_NEAR(g->transform()->position().y, 1.0f, 0.05f);
    // The flags describe the latest move, which still pushes against the wall.
    EXPECT_TRUE(cc->collisionFlags() & CharacterController::Sides);
}

TEST_F(PhysicsTest, PointerEventsReachTheColliderUnderTheMouse) {
    auto* camObj = loop.create("Cam");
    camObj->setTag("MainCamera");
    camObj->addComponent<Camera>();
    auto* target = shape<BoxCollider>("Target", {0, 0, 10});
    auto* log = target->gameObject()->addComponent<ContactLog>();
    Vec2 centre{568, 320};
    auto& in = loop.world().input();
    // The pointer is first placed away from the box, so that the move to the centre is a real
    // enter.
    in.movePointer(0, {10, 10});
    loop.step();
    in.movePointer(0, centre);
    loop.step();
    in.pressPointer(0, centre);
    loop.step();
    // The button is held still for three frames, and the three drags expected below are for these.
    loop.step(3);
    in.releasePointer(0, centre);
    loop.step();
    in.movePointer(0, {10, 10});
    loop.step();
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "up", "exit"}));
    EXPECT_EQ(log->drags, 3);
    // The picker is an optional callback, so it is checked for being set before it is called.
    ASSERT_TRUE(in.worldPicker);
    EXPECT_EQ(in.worldPicker(centre), target->gameObject());
    EXPECT_EQ(in.worldPicker({10, 10}), nullptr);
}

// A box that fills the whole view: under any point of the screen, the origin included.
TEST_F(PhysicsTest, NothingIsUnderThePointerBeforeItIsPlacedAndTheRestAsBefore) {
    auto* camObj = loop.create("Cam");
    camObj->setTag("MainCamera");
    camObj->addComponent<Camera>();
    auto* wall = shape<BoxCollider>("Wall", {0, 0, 10});
    wall->setSize({100, 100, 1});
    auto* log = wall->gameObject()->addComponent<ContactLog>();
    loop.step(5);
    // The wall covers the whole view, so an unplaced pointer taken to be at some default position
    // would already have caused an enter.
    EXPECT_TRUE(log->events.empty());
    auto& in = loop.world().input();
    EXPECT_FALSE(in.pointerPlaced());
    // What places the pointer is being moved at all, so (0, 0) is a position like any other.
    in.movePointer(0, {0, 0});
    loop.step();
    EXPECT_TRUE(in.pointerPlaced());
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter"}));
    // A released pointer stays where it was and keeps the box under it.
    in.tap({5, 5});
    loop.step(3);
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter", "down", "up"}));
}

TEST_F(PhysicsTest, CollidersLoadFromSceneFiles) {
    loop.writeContent("scenes/P.json", R"({"objects": [
      {"name": "Zone", "components": [{"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 1, 4], "center": [0, 1, 0]}}]},
      {"name": "Ball", "position": [0, 5, 0], "components": [{"type": "SphereCollider", "fields": {"radius": 2}},
                                                            {"type": "Rigidbody", "fields": {"mass": 3, "useGravity": false}}]},
      {"name": "Pill", "components": [{"type": "CapsuleCollider", "fields": {"radius": 1, "height": 4, "direction": 2}}]},
      {"name": "Walker", "components": [{"type": "CharacterController", "fields": {"radius": 0.3}}]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("P"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    auto* zone = GameObject::find("Zone")->getComponent<BoxCollider>();
    EXPECT_TRUE(zone->isTrigger());
    EXPECT_EQ(zone->size(), (Vec3{4, 1, 4}));
    EXPECT_EQ(GameObject::find("Ball")->getComponent<SphereCollider>()->radius(), 2.0f);
    EXPECT_EQ(GameObject::find("Ball")->getComponent<Rigidbody>()->mass, 3.0f);
    EXPECT_EQ(GameObject::find("Pill")->getComponent<CapsuleCollider>()->direction(), 2);
    RaycastHit hit;
    // At y = 5 the ray passes above every other shape and meets only the ball, whose radius of 2
    // puts its near side 8 from the start.
    ASSERT_TRUE(Physics::raycast(Ray{{0, 5, -10}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4);
}

}  // namespace

namespace {

// No frame is stepped here: each query must see the change just before it. The query of radius 1
// meets the sphere of radius 0.5 when their centres are at most 1.5 apart.
TEST_F(PhysicsTest, QueriesSeeMovesResizesAndReparentingAtOnce) {
    auto* s = shape<SphereCollider>("S", {10, 0, 0});
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, 1).empty());
    s->transform()->setPosition({0.5f, 0, 0});
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 1).size(), 1u);
    s->transform()->setLocalPosition({3, 0, 0});
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, 1).empty());
    // At x = 3 a radius of 2.5 brings the surface to 0.5, inside the query.
    s->setRadius(2.5f);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 1).size(), 1u);
    s->setRadius(0.5f);
    auto* holder = loop.create("Holder");
    holder->transform()->setPosition({-3, 0, 0});
    s->transform()->setParent(holder->transform(), false);  // local (3, 0, 0) under (-3, 0, 0)
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 1).size(), 1u);
    holder->transform()->setLocalScale({4, 4, 4});  // the child moves to 9 and grows to 2
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, 1).empty());
    // The sphere's near side is now at 9 - 2 = 7, within 7.5, which confirms both the scaled
    // position and the scaled radius.
    EXPECT_EQ(Physics::overlapSphere({0, 0, 0}, 7.5f).size(), 1u);
}

// A collider keeps its world shape between reads; whatever the shape is made of makes it anew:
// a move or turn of any ancestor, and sizes a script writes straight into the fields.
TEST_F(PhysicsTest, KeptWorldShapesFollowEveryAncestorAndSizesWrittenAsFields) {
    auto* top = loop.create("Top");
    auto* mid = loop.create("Mid", top->transform());
    auto* body = loop.create("Body", mid->transform())->addComponent<CharacterController>();
    body->radius = 0.5f;
    body->height = 4;  // upright: 1 wide, 4 high
    auto extent = [&] { return body->boundsMax() - body->boundsMin(); };
    // This first read makes the kept shape, so the reads after each change below would show a
    // stale one.
    EXPECT_NEAR(extent().y, 4, 1e-5);
    top->transform()->setPosition({10, 0, 0});
    EXPECT_NEAR(body->boundsMin().x, 9.5f, 1e-5);
    mid->transform()->setLocalPosition({0, 5, 0});
    // The capsule's centre is now at y = 5, and half its height of 4 below that is 3.
    EXPECT_NEAR(body->boundsMin().y, 3, 1e-5);
    body->radius = 1;  // written as a field, no setter
    EXPECT_NEAR(body->boundsMin().x, 9, 1e-5);
    top->transform()->setLocalEulerAngles({0, 0, 90});  // the capsule now lies along x
    EXPECT_NEAR(extent().x, 4, 1e-4);
    EXPECT_NEAR(extent().y, 2, 1e-4);
}

TEST_F(PhysicsTest, BodyBoundsCoverItsOwnCollidersAndForcesThroughAPointTurnIt) {
    auto* box = shape<BoxCollider>("Crate", {0, 0, 0});
    box->setSize({2, 2, 2});
    auto* body = box->gameObject()->addComponent<Rigidbody>();
    auto* lid = loop.create("Lid", box->transform());
    lid->transform()->setLocalPosition({0, 2, 0});
    lid->addComponent<SphereCollider>()->setRadius(0.5f);
    auto* carried = loop.create("Carried", box->transform());
    carried->transform()->setLocalPosition({5, 0, 0});
    carried->addComponent<SphereCollider>();
    carried->addComponent<Rigidbody>();  // its own body: not the crate's bounds
    // The bounds run from -1 to 1 in x and z and from -1 to 2.5 in y, the top coming from the lid
    // at 2 + 0.5. Were the carried sphere counted, (9, 0, 0) would give x = 5.5. A point already
    // inside comes back unchanged.
    struct Case {
        Vec3 from, closest;
    } cases[] = {{{0, 9, 0}, {0, 2.5f, 0}}, {{9, 0, 0}, {1, 0, 0}}, {{0.5f, 0, 0}, {0.5f, 0, 0}}, {{-4, -4, 0}, {-1, -1, 0}}};
    for (const Case& c : cases) {
        Vec3 p = body->closestPointOnBounds(c.from);
        EXPECT_NEAR(p.x, c.closest.x, 1e-5f);
        EXPECT_NEAR(p.y, c.closest.y, 1e-5f);
        EXPECT_NEAR(p.z, c.closest.z, 1e-5f);
    }
    body->useGravity = false;
    body->addForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity().z, 1, 1e-6f);
    EXPECT_NEAR(body->angularVelocity().y, -1, 1e-6f);  // (1, 0, 0) x (0, 0, 1)
    Vec3 v = body->getPointVelocity({1, 0, 0});
    // A point's velocity is the body's own plus its spin crossed with the arm: 1 + 1 = 2, since
    // (0, -1, 0) x (1, 0, 0) is (0, 0, 1).
    EXPECT_NEAR(v.z, 2, 1e-5f);
    // The turn is set directly on the transform, and the relative force must use it without a step
    // in between. The body had no speed along x before, so the 1 read below comes from this force
    // alone.
    body->transform()->setRotation(Quat::angleAxis(90, Vec3::up()));
    body->addRelativeForce({0, 0, 1}, ForceMode::VelocityChange);  // its forward is world +x
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
}

}  // namespace
