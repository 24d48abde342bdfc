/*
 * Checks how agents find and walk paths over walkable areas, and what they report when a place
 * cannot be reached. Areas come either from the plane helper, which lays a rectangle, or from
 * polygons in a scene file. A destination is only accepted at the call; the path and the movement
 * follow as the loop steps, whereas calculatePath answers at once without moving the agent. An
 * agent must stand on an area before it can plan, so tests lay the ground before adding the agent
 * or load both in one scene.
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
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class NavTest : public ::testing::Test {
protected:
    // The captured log is shared between tests, so a message left by an earlier one could satisfy
    // a check here.
    void SetUp() override { log::clearCaptured(); }
    NavArea* plane(Vec2 size, Vec3 at = {}) {
        auto* g = loop.create("Ground");
        g->transform()->setPosition(at);
        auto* a = g->addComponent<NavArea>();
        a->size = size;
        // The size is written after the component was added, so switching the area off and on runs
        // its enabling again with the size in place.
        a->setEnabled(false);
        a->setEnabled(true);
        return a;
    }
    NavMeshAgent* agent(Vec3 at) {
        auto* g = loop.create("Unit");
        g->transform()->setPosition(at);
        return g->addComponent<NavMeshAgent>();
    }
    TestLoop loop;
};

TEST_F(NavTest, AgentWalksToItsDestinationAndReportsAsItGoes) {
    plane({40, 40});
    auto* a = agent({-10, 0, 0});
    a->stoppingDistance = 0.5f;
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->setDestination({10, 0, 0}));
    // Between setDestination and the next step no path exists yet, and the distance left reads as
    // infinite. Code that waits for a small distance therefore does not take a pending path for an
    // arrival.
    EXPECT_TRUE(a->pathPending());
    EXPECT_TRUE(std::isinf(a->remainingDistance()));
    loop.step();
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathComplete);
    float last = a->remainingDistance();
    // From x = -10 to x = 10 is 20 units; the margin leaves room for what the first step already
    // walked.
    EXPECT_NEAR(last, 20.0f, 0.2f);
    float topSpeed = 0;
    int frames = 0;
    // The distance is measured to the destination itself, not to the stopping point, so the walk
    // ends at about 0.5 and not at 0. The small margin allows for rounding, and the frame limit
    // ends the loop if the agent never arrives.
    while (a->remainingDistance() > a->stoppingDistance + 1e-3f && frames < 1200) {
        loop.step();
        ++frames;
        // The distance left may stand still but must not grow, which would mean overshooting or
        // turning back.
        EXPECT_LE(a->remainingDistance(), last + 1e-5f);
        last = a->remainingDistance();
        topSpeed = std::max(topSpeed, a->velocity().magnitude());
    }
    EXPECT_LT(frames, 600);
    EXPECT_NEAR(topSpeed, a->speed, 1e-3);
    Vec3 p = a->transform()->position();
    EXPECT_NEAR(Vec3::distance(p, {10, 0, 0}), 0.5f, 0.01f);
    loop.step(10);
    EXPECT_TRUE(approx(a->transform()->position(), p));  // stays stopped
    EXPECT_TRUE(approx(a->velocity(), {}));
    // It turned to face the way it walked.
    EXPECT_TRUE(approx(a->transform()->forward(), {1, 0, 0}, 1e-3f));
}

TEST_F(NavTest, OffAreaDestinationsAreRefusedAndLogged) {
    plane({10, 10});
    auto* a = agent({0, 0, 0});
    // A 10 by 10 plane around the origin reaches only to 5 on each side, so x = 30 is off it and
    // the agent is left without a path.
    EXPECT_FALSE(a->setDestination({30, 0, 0}));
    EXPECT_TRUE(log::capturedContains("is off the walkable area"));
    EXPECT_FALSE(a->hasPath());
    auto* lost = agent({50, 0, 0});
    EXPECT_FALSE(lost->isOnNavMesh());
    // Here the destination is fine but the start is not: an agent that stands off the area cannot
    // plan to anywhere.
    EXPECT_FALSE(lost->setDestination({0, 0, 0}));
    NavMeshPath path;
    EXPECT_FALSE(lost->calculatePath({0, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
}

TEST_F(NavTest, PathsAcrossAGapArePartial) {
    // The unit is listed before the map, so an agent must find its ground even when the area loads
    // after it. The two polygons leave a gap from x = 10 to x = 12.
    loop.writeContent("scenes/N.json", R"({"objects": [
      {"name": "Unit", "position": [1, 0, 2], "components": [{"type": "NavMeshAgent", "fields": {"speed": 5, "stoppingDistance": 0.2}}]},
      {"name": "Map", "components": [{"type": "NavArea", "fields": {"polygons": [
          [[0, 0, 0], [10, 0, 0], [10, 0, 4], [0, 0, 4]],
          [[12, 0, 0], [20, 0, 0], [20, 0, 4], [12, 0, 4]]]}}]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("N"));
    EXPECT_EQ(loop.world().contentErrors(), 0);
    auto* a = GameObject::find("Unit")->getComponent<NavMeshAgent>();
    EXPECT_EQ(a->speed, 5.0f);
    ASSERT_TRUE(a->isOnNavMesh());
    NavMeshPath path;
    ASSERT_TRUE(a->calculatePath({8, 0, 3}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A partial path still counts as found, so callers must read the status to learn whether the
    // goal is reached. The same path object is used again, and its corners now belong to the new
    // query.
    ASSERT_TRUE(a->calculatePath({15, 0, 2}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners[1].x, 10.0f, 0.11f);
    // Walking there ends at the gap's edge.
    ASSERT_TRUE(a->setDestination({15, 0, 2}));
    loop.step(300);
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathPartial);
    // The end of a partial path is treated like a destination: the agent halts its stopping
    // distance of 0.2 short of the edge at 10.
    EXPECT_NEAR(a->transform()->position().x, 10.0f - 0.2f, 0.15f);
}

TEST_F(NavTest, StopResumeWarpAndUpdateFlags) {
    plane({40, 40});
    auto* a = agent({0, 0, 0});
    a->setDestination({10, 0, 0});
    loop.step(30);
    // Stopping keeps the destination, so resume() further down carries on without a new
    // setDestination.
    a->stop();
    Vec3 held = a->transform()->position();
    loop.step(10);
    EXPECT_TRUE(approx(a->transform()->position(), held));
    a->resume();
    loop.step(10);
    EXPECT_GT(a->transform()->position().x, held.x);

    // A warp places the agent at once and drops its path, so it does not walk on to the old
    // destination.
    EXPECT_TRUE(a->warp({-5, 0, 5}));
    EXPECT_FALSE(a->hasPath());
    EXPECT_TRUE(approx(a->transform()->position(), {-5, 0, 5}));
    // A warp off the area fails and leaves the agent off the mesh until a later warp sets it back
    // on.
    EXPECT_FALSE(a->warp({100, 0, 0}));
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_TRUE(a->warp({0, 0, 0}));

    // With both flags off the agent still simulates, but its transform is left to the caller, who
    // can read nextPosition() and desiredVelocity() to move the object.
    a->updatePosition = false;
    a->updateRotation = false;
    a->setDestination({5, 0, 0});
    loop.step(30);
    EXPECT_TRUE(approx(a->transform()->position(), {0, 0, 0}));  // the object stays
    EXPECT_GT(a->nextPosition().x, 0.5f);                          // the simulation walks
    EXPECT_GT(a->desiredVelocity().x, 0);
}

}  // namespace

// Turning one way is not enough. In the star every corner turns the same way, but by about 144
// degrees each, 720 in all, so the outline goes round twice. The L fails at (1, 1), where it turns
// against the other corners. A point along a straight edge does not turn at all and is allowed,
// and the winding may run either way.
TEST_F(NavTest, AnOutlineIsConvexOnlyWhenEveryCornerTurnsOneWayOnce) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        bool convex;
    };
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true},
        {"square the other way round", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, true},
        {"turned square", {{0, -2}, {2, 0}, {0, 2}, {-2, 0}}, true},
        {"triangle with a point on an edge", {{0, 0}, {2, 0}, {4, 0}, {2, 3}}, true},
        {"L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, false},
        {"star crossing itself", {{0, 3}, {1.8f, -2.4f}, {-2.9f, 0.9f}, {2.9f, 0.9f}, {-1.8f, -2.4f}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(NavArea::isConvex(c.points), c.convex) << c.name;
}

TEST_F(NavTest, StraightWaysOverAnLShapedAreaAndOverlappingFloors) {
    loop.writeContent("scenes/L.json", R"({"objects": [
      {"name": "Unit", "position": [0.5, 0, 3.5], "components": [{"type": "NavMeshAgent"}]},
      {"name": "High", "position": [6.5, 0.6, 0.5], "components": [{"type": "NavMeshAgent"}]},
      {"name": "Map", "components": [{"type": "NavArea", "fields": {"polygons": [
          [[0, 0, 0], [4, 0, 0], [4, 0, 1], [1, 0, 1], [1, 0, 4], [0, 0, 4]],
          [[5, 0, 0], [12, 0, 0], [12, 0, 1], [5, 0, 1]],
          [[6, 0.6, 0], [8, 0.6, 0], [8, 0.6, 1], [6, 0.6, 1]]]}}]}
    ]})");
    ASSERT_TRUE(loop.world().loadSceneNow("L"));
    auto* a = GameObject::find("Unit")->getComponent<NavMeshAgent>();
    ASSERT_TRUE(a->isOnNavMesh());
    NavMeshPath path;
    // Down one arm and along the other: on the ground all the way.
    ASSERT_TRUE(a->calculatePath({0.5f, 0, 0.5f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners[1].z, 0.5f, 1e-4f);
    // Straight across the notch between the arms: the ground gives out at once.
    ASSERT_TRUE(a->calculatePath({3.5f, 0, 0.5f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_LT(path.corners[1].x, 1.1f);

    // From the raised floor off its edge down onto the ground below and on: the way follows
    // the ground's height once the raised floor ends.
    auto* high = GameObject::find("High")->getComponent<NavMeshAgent>();
    ASSERT_TRUE(high->isOnNavMesh());
    // Two floors lie under this x and z, at heights 0 and 0.6; the agent takes the one it was
    // placed on.
    EXPECT_NEAR(high->nextPosition().y, 0.6f, 1e-5f);
    ASSERT_TRUE(high->calculatePath({11, 0, 0.5f}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_EQ(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners[0].y, 0.6f, 1e-5f);
    EXPECT_NEAR(path.corners[1].y, 0.0f, 1e-5f);
    EXPECT_NEAR(path.corners[1].x, 11.0f, 1e-4f);
}
