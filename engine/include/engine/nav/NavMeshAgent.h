#pragma once
// Walks its object over the walkable ground towards a destination: accelerates to `speed`,
// turns at `angularSpeed`, brakes to stop within `stoppingDistance`. The path is computed at
// the agent's next step after a destination is set (`pathPending` until then). Agents step in
// the animation phase of each frame, on scaled time.
#include "engine/Component.h"
#include "engine/nav/NavMesh.h"

#include <limits>

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    static void describe(TypeInfo<NavMeshAgent>& t);

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 120;  // degrees per second
    float stoppingDistance = 0;
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2;
    float baseOffset = 0;
    bool updatePosition = true;
    bool updateRotation = true;
    bool autoTraverseOffMeshLink = true;
    bool autoRepath = true;

    // Placed on the walkable ground (checked when enabled and at every warp).
    bool isOnNavMesh() const { return onMesh_; }
    // Refused, with a logged warning, when the agent is disabled or off the ground or the
    // point has no walkable ground near it.
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    void resetPath();
    bool isStopped() const { return stopped_; }
    void setStopped(bool s) { stopped_ = s; }
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    // Moves the agent at once (no walking); false when the point is off the ground.
    bool warp(Vec3 p);

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v) { velocity_ = v; }
    Vec3 desiredVelocity() const { return desired_; }
    // Distance left along the path; infinity while the path is pending or unknown.
    float remainingDistance() const;
    bool pathPending() const { return pending_; }
    bool hasPath() const { return !path_.corners.empty(); }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    bool calculatePath(Vec3 target, NavMeshPath& out) const;
    // The simulated position (the object's, unless updatePosition is off).
    Vec3 nextPosition() const { return position_; }
    // Open ground has no off-mesh links: never on one.
    bool isOnOffMeshLink() const { return false; }
    void completeOffMeshLink() {}
    OffMeshLinkData currentOffMeshLinkData() const { return {}; }

    void onEnable() override;
    void onDisable() override;

    // One step of walking (called by the navigation mesh).
    void step(float dt);

private:
    void computePath();
    void turnTowards(Vec3 dir, float dt);
    NavMesh& mesh() const;

    bool onMesh_ = false, stopped_ = false, pending_ = false;
    Vec3 destination_, position_, velocity_, desired_;
    NavMeshPath path_;
    size_t corner_ = 0;
};

}  // namespace engine
