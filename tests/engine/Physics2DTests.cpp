// The 2D colliders: their overlap tests, the trigger and collision messages of the fixed step,
// and the pointer's "onMouseOver".
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/Describe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records the 2D contact messages and the pointer's hovering.
class Contact2DLog : public Behaviour {
public:
    // The engine delivers a message by the name given here, not by the C++ method name, so a
    // misspelt string would leave a handler uncalled.
    static void describe(TypeInfo<Contact2DLog>& t) {
        t.base<Behaviour>();
        t.method("onTriggerEnter2D", &Contact2DLog::triggerEnter);
        t.method("onTriggerStay2D", &Contact2DLog::triggerStay);
        t.method("onTriggerExit2D", &Contact2DLog::triggerExit);
        t.method("onCollisionEnter2D", &Contact2DLog::collisionEnter);
        t.method("onCollisionStay2D", &Contact2DLog::collisionStay);
        t.method("onCollisionExit2D", &Contact2DLog::collisionExit);
        t.method("onMouseEnter", &Contact2DLog::mouseEnter);
        t.method("onMouseOver", &Contact2DLog::mouseOver);
        t.method("onMouseExit", &Contact2DLog::mouseExit);
    }
    std::vector<std::string> events;
    // Stays are counted, not listed, because their number depends on how many fixed steps run;
    // trigger and collision stays share the counter.
    int stays = 0;
    void triggerEnter(Collider2D* c) { events.push_back("tenter:" + c->name()); }
    void triggerStay(Collider2D*) { ++stays; }
    void triggerExit(Collider2D* c) { events.push_back("texit:" + c->name()); }
    // Logs the object and the collider separately, since they differ when the body sits on a
    // parent: "center:Crate/Hull".
    void collisionEnter(const Collision2D& c) { events.push_back("center:" + c.gameObject->name() + "/" + c.collider->name()); }
    void collisionStay(const Collision2D&) { ++stays; }
    void collisionExit(const Collision2D& c) { events.push_back("cexit:" + c.gameObject->name()); }
    // The pointer events carry the frame number, so a test can check when they came and not just
    // their order.
    void mouseEnter() { events.push_back("enter@" + std::to_string(frame())); }
    void mouseOver() { events.push_back("over@" + std::to_string(frame())); }
    void mouseExit() { events.push_back("exit@" + std::to_string(frame())); }

private:
    int frame() const;
};
ENGINE_COMPONENT(Contact2DLog)

int Contact2DLog::frame() const { return static_cast<int>(world().clock().frameCount()); }

// The shape wants the direction of the box's x axis, not an angle: 45 degrees becomes about
// (0.707, 0.707). The second argument is half the box's size.
geom2d::Shape turnedBox(Vec2 c, Vec2 half, float degrees) {
    float r = degrees * 3.14159265f / 180;
    return geom2d::Shape::box(c, half, {std::cos(r), std::sin(r)});
}

TEST(Geometry2D, OverlapsFollowTheShapes) {
    struct Case {
        const char* what;
        geom2d::Shape a, b;
        bool overlap;
    };
    using S = geom2d::Shape;
    // Some distances behind the verdicts: touching circles have no shared area and do not count.
    // The circle off the corner is 0.4 * 1.414 = 0.57 away, more than its radius of 0.5. A unit
    // box turned by 45 degrees reaches 1.414 along x, so the one at 2.3 starts at 0.89, inside the
    // other's edge at 1. The two thin boxes lie parallel, 1.41 apart with a combined half
    // thickness of 0.2, while their bounds, 0.78 to each side, do overlap.
    const Case cases[] = {
        {"circles apart by less than their radii", S::circle({0, 0}, 1), S::circle({1.9f, 0}, 1), true},
        {"circles just touching", S::circle({0, 0}, 1), S::circle({2, 0}, 1), false},
        {"circle by a box's side", S::circle({1.4f, 0}, 0.5f), turnedBox({0, 0}, {1, 1}, 0), true},
        {"circle off a box's corner", S::circle({1.4f, 1.4f}, 0.5f), turnedBox({0, 0}, {1, 1}, 0), false},
        {"circle at a turned box's corner", S::circle({1.6f, 0}, 0.3f), turnedBox({0, 0}, {1, 1}, 45), true},
        {"boxes side by side with a gap", turnedBox({0, 0}, {1, 1}, 0), turnedBox({2.1f, 0}, {1, 1}, 0), false},
        {"a turned box reaching into a gap", turnedBox({0, 0}, {1, 1}, 0), turnedBox({2.3f, 0}, {1, 1}, 45), true},
        {"turned boxes whose bounds overlap but shapes do not", turnedBox({0, 0}, {1, 0.1f}, 45),
         turnedBox({1, -1}, {1, 0.1f}, 45), false},
        {"a box inside another", turnedBox({0, 0}, {3, 3}, 10), turnedBox({0.5f, 0}, {0.2f, 0.2f}, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(geom2d::overlaps(c.a, c.b), c.overlap);
        // The verdict must not depend on which shape comes first.
        EXPECT_EQ(geom2d::overlaps(c.b, c.a), c.overlap);
    }
}

class Physics2D : public ::testing::Test {
protected:
    // Moves the object before adding the collider, so that the collider never exists at the
    // origin, where it might touch another.
    template <class C>
    C* shape(const std::string& name, Vec3 pos) {
        auto* g = loop.create(name);
        g->transform()->setPosition(pos);
        return g->addComponent<C>();
    }
    // Puts the body on the collider's own object. Gravity is off so that even a dynamic body would
    // move only when a test moves it.
    Rigidbody* body(Component* c, bool kinematic) {
        auto* rb = c->gameObject()->addComponent<Rigidbody>();
        rb->isKinematic = kinematic;
        rb->useGravity = false;
        return rb;
    }
    TestLoop loop;
};

TEST_F(Physics2D, TriggersEnterOnceStayWhileOverlappingAndExitOnce) {
    auto* zone = shape<BoxCollider2D>("Zone", {0, 0, 0});
    zone->isTrigger = true;
    // Size is the full extent, so the zone covers -1 to 1 on both axes; the mover starts well
    // outside at -5.
    zone->size = {2, 2};
    auto* zlog = zone->gameObject()->addComponent<Contact2DLog>();
    auto* mover = shape<CircleCollider2D>("Mover", {-5, 0, 0});
    body(mover, true);
    auto* mlog = mover->gameObject()->addComponent<Contact2DLog>();
    // A circle without a body never triggers, and a 3D collider never meets a 2D one.
    shape<CircleCollider2D>("Static", {0, 0.5f, 0});
    auto* solid3d = shape<SphereCollider>("Ball", {0, 0, 0});
    body(solid3d, true);

    // The zone stays silent even though the bodiless circle and the 3D ball both lie over its
    // area.
    loop.step(3);
    EXPECT_TRUE(zlog->events.empty());
    // Far in z still overlaps: 2D shapes live in the x-y plane.
    mover->transform()->setPosition({0.5f, 0, 40});
    loop.step(30);
    mover->transform()->setPosition({5, 0, 0});
    loop.step(3);
    EXPECT_EQ(zlog->events, (std::vector<std::string>{"tenter:Mover", "texit:Mover"}));
    // Each side is told once of the other, by the name of the other's collider.
    EXPECT_EQ(mlog->events, (std::vector<std::string>{"tenter:Zone", "texit:Zone"}));
    // 30 frames hold 25 fixed steps: one enters, the rest stay.
    EXPECT_GE(zlog->stays, 23);
    // One of the 25 steps enters, which leaves 24 stays; the margin of one on either side allows
    // for how the fixed steps fall among the frames.
    EXPECT_LE(zlog->stays, 25);
}

TEST(Physics2DSolid, SolidPairsNeedAMovingBodyAndReportItsObject) {
    struct Case {
        const char* what;
        bool bodyKinematic;
        bool colliderOnChild;
        // What the wall should hear, as object and collider on entering. In the child case the
        // object is the body's "Crate" and the collider is "Hull".
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a dynamic body", false, false, {"center:Crate/Crate", "cexit:Crate"}},
        {"a dynamic body above a child collider", false, true, {"center:Crate/Hull", "cexit:Crate"}},
        {"only a kinematic body", true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own loop, so no collider of an earlier case can add contacts.
        TestLoop local;
        auto* wall = local.create("Wall")->addComponent<BoxCollider2D>();
        auto* wlog = wall->gameObject()->addComponent<Contact2DLog>();
        auto* crate = local.create("Crate");
        crate->transform()->setPosition({5, 0, 0});
        auto* rb = crate->addComponent<Rigidbody>();
        rb->useGravity = false;
        rb->isKinematic = c.bodyKinematic;
        GameObject* holder = crate;
        if (c.colliderOnChild) holder = local.create("Hull", crate->transform());
        holder->addComponent<CircleCollider2D>();
        auto* clog = crate->addComponent<Contact2DLog>();
        // Runs with the shapes apart first, so that the enter can only come from the move to 0.8.
        local.step(2);
        crate->transform()->setPosition({0.8f, 0, 0});
        local.step(3);
        // Reported, not resolved: the crate stays where it was put.
        EXPECT_FLOAT_EQ(crate->transform()->position().x, 0.8f);
        // Moving away again is what brings the exit; for the kinematic body both moves must stay
        // silent.
        crate->transform()->setPosition({5, 0, 0});
        local.step(3);
        EXPECT_EQ(wlog->events, c.events);
        // Only the number is compared, as the crate's entries name the wall. Its log sits on the
        // body's object even when the collider is on the child.
        EXPECT_EQ(clog->events.size(), c.events.size());  // the body's object hears its side too
    }
}

TEST_F(Physics2D, ADisabledSideExitsAndADestroyedSideHearsNothingMore) {
    auto* zone = shape<CircleCollider2D>("Zone", {0, 0, 0});
    zone->isTrigger = true;
    auto* zlog = zone->gameObject()->addComponent<Contact2DLog>();
    auto* a = shape<CircleCollider2D>("A", {0.2f, 0, 0});
    body(a, true);
    auto* b = shape<CircleCollider2D>("B", {-0.2f, 0, 0});
    body(b, true);
    loop.step(3);
    // Disabling A still gives the zone an exit, but destroying B gives none: the list below has no
    // "texit:B".
    a->setEnabled(false);
    engine::destroy(b->gameObject());
    loop.step(3);
    // A comes before B in the list, which is also the order in which the two were created.
    EXPECT_EQ(zlog->events, (std::vector<std::string>{"tenter:A", "tenter:B", "texit:A"}));
}

TEST_F(Physics2D, MouseOverComesEveryFrameThePointerIsOverACollider) {
    auto* camObj = loop.create("Cam");
    camObj->setTag("MainCamera");
    camObj->addComponent<Camera>();
    auto* target = loop.create("Target");
    target->transform()->setPosition({0, 0, 10});
    // This is a 3D collider: hovering is not limited to the 2D shapes.
    target->addComponent<BoxCollider>();
    auto* log = target->addComponent<Contact2DLog>();
    auto& in = loop.world().input();
    // Starts with the pointer near a corner and off the target, so that the later enter is a real
    // change.
    in.movePointer(0, {10, 10});
    loop.step();
    // The move below takes effect in the next step, so the frame to expect is the current one plus
    // one.
    int first = static_cast<int>(loop.world().clock().frameCount()) + 1;
    in.movePointer(0, {568, 320});
    loop.step(3);
    in.movePointer(0, {10, 10});
    loop.step(2);
    // Builds the expected text counted from the first hovered frame. Three steps over the target
    // give k = 0 to 2, with enter and over together at 0; the exit comes at 3, and the last step
    // adds nothing.
    auto at = [&](const char* what, int k) { return std::string(what) + "@" + std::to_string(first + k); };
    EXPECT_EQ(log->events, (std::vector<std::string>{at("enter", 0), at("over", 0), at("over", 1), at("over", 2),
                                                     at("exit", 3)}));
}

}  // namespace
