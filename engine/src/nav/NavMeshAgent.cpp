/*
 * Walks an object across the walkable area towards a destination. setDestination() snaps the
 * target and marks it pending; the next step() computes the path, steers velocity_ at the current
 * corner and advances position_. position_ is the point on the ground, and the transform sits
 * baseOffset above it. onMesh_ gates all this: warp() sets it once ground is found within kSnap,
 * and while it is false step() does nothing.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How far from the ground a destination or a newly enabled agent may be and still snap to it.
constexpr float kSnap = 1.0f;

Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float len = d.magnitude();
    // Landing exactly on the target avoids jitter around it. From 0 to 3 with maxStep 1 the factor
    // is 1/3, giving 1.
    return len <= maxStep || len < 1e-9f ? to : from + d * (maxStep / len);
}

}  // namespace

void NavMeshAgent::describe(TypeInfo<NavMeshAgent>& t) {
    t.base<Behaviour>();
    t.field("speed", &NavMeshAgent::speed);
    t.field("acceleration", &NavMeshAgent::acceleration);
    t.field("angularSpeed", &NavMeshAgent::angularSpeed);
    t.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    t.field("autoBraking", &NavMeshAgent::autoBraking);
    t.field("radius", &NavMeshAgent::radius);
    t.field("height", &NavMeshAgent::height);
    t.field("baseOffset", &NavMeshAgent::baseOffset);
    t.field("updatePosition", &NavMeshAgent::updatePosition);
    t.field("updateRotation", &NavMeshAgent::updateRotation);
    t.field("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink);
    t.field("autoRepath", &NavMeshAgent::autoRepath);
}

NavMesh& NavMeshAgent::mesh() const { return NavMesh::of(world()); }

void NavMeshAgent::onEnable() {
    mesh().add(this);
    onMesh_ = false;
    warp(transform()->position() - Vec3{0, baseOffset, 0});
}

void NavMeshAgent::onDisable() {
    mesh().remove(this);
    resetPath();
    velocity_ = desired_ = Vec3{};
    onMesh_ = false;
}

// On success the old path and velocity are dropped, since they belong to the old place.
bool NavMeshAgent::warp(Vec3 p) {
    NavMeshHit hit;
    if (!mesh().samplePosition(p, hit, kSnap)) {
        onMesh_ = false;
        return false;
    }
    onMesh_ = true;
    position_ = hit.position;
    resetPath();
    velocity_ = Vec3{};
    if (updatePosition) transform()->setPosition(position_ + Vec3{0, baseOffset, 0});
    return true;
}

bool NavMeshAgent::setDestination(Vec3 target) {
    if (!isActiveAndEnabled() || !onMesh_) {
        ELOG_WARN("setDestination on '{}': the agent is not active on the walkable area", name());
        return false;
    }
    NavMeshHit hit;
    if (!mesh().samplePosition(target, hit, kSnap)) {
        ELOG_WARN("setDestination on '{}': ({}, {}, {}) is off the walkable area", name(), target.x, target.y,
                  target.z);
        return false;
    }
    destination_ = hit.position;
    // Just a mark, so several calls between two steps cost one path search. True means the target
    // was snapped, not that a path to it exists.
    pending_ = true;
    return true;
}

void NavMeshAgent::resetPath() {
    path_.clear();
    pending_ = false;
    corner_ = 0;
}

bool NavMeshAgent::calculatePath(Vec3 target, NavMeshPath& out) const {
    // Cleared before the test, so a caller who gets false off the mesh holds an empty path. The
    // agent's own path_ is untouched.
    out.clear();
    if (!onMesh_) return false;
    return mesh().calculatePath(position_, target, out, kSnap);
}

float NavMeshAgent::remainingDistance() const {
    // The old path says nothing about the new destination, so the distance is infinite until
    // computePath() has run.
    if (pending_) return std::numeric_limits<float>::infinity();
    float sum = 0;
    Vec3 at = position_;
    for (size_t i = corner_; i < path_.corners.size(); ++i) {
        sum += flat(path_.corners[i] - at).magnitude();
        at = path_.corners[i];
    }
    return sum;
}

void NavMeshAgent::computePath() {
    pending_ = false;
    mesh().calculatePath(position_, destination_, path_, kSnap);
    // Corner 0 is taken as the starting point, so walking aims at corner 1. A path of one corner
    // thus counts as finished.
    corner_ = path_.corners.empty() ? 0 : 1;
}

void NavMeshAgent::turnTowards(Vec3 dir, float dt) {
    if (flat(dir).sqrMagnitude() < 1e-10f) return;
    Quat want = Quat::lookRotation(flat(dir).normalized());
    Quat now = transform()->rotation();
    float angle = Quat::angle(now, want);
    float stepDeg = angularSpeed * dt;
    // The fraction turns a fixed step into a share of the angle: at 120 degrees per second and dt
    // 0.1, a 90 degree turn advances by 12/90.
    transform()->setRotation(angle <= stepDeg || angle < 1e-4f ? want : Quat::slerp(now, want, stepDeg / angle));
}

void NavMeshAgent::step(float dt) {
    if (!onMesh_) return;
    // The transform leads here, so moves made by other code are picked up before the path is
    // computed from position_.
    if (updatePosition) position_ = transform()->position() - Vec3{0, baseOffset, 0};
    // Must come before remainingDistance(), which returns infinity while a request is pending.
    if (pending_) computePath();
    desired_ = Vec3{};
    float remaining = remainingDistance();
    bool walking = !stopped_ && corner_ < path_.corners.size() && remaining > stoppingDistance + 1e-4f;
    if (!walking) {
        velocity_ = Vec3{};
        return;
    }
    Vec3 corner = path_.corners[corner_];
    Vec3 to = flat(corner - position_);
    Vec3 dir = to.normalized();
    desired_ = dir * speed;
    float target = speed;
    // The speed from which the agent can still brake in the distance left: acceleration 8 and 1
    // unit left give sqrt(16) = 4. The walking test keeps that distance positive.
    if (autoBraking) target = std::min(speed, std::sqrt(2 * acceleration * (remaining - stoppingDistance)));
    velocity_ = moveTowards(velocity_, dir * target, acceleration * dt);
    Vec3 next = position_ + velocity_ * dt;
    float leftAlong = remaining - stoppingDistance;
    // A dot product of zero or less means the step reaches or passes the corner.
    if (Vec3::dot(flat(corner - next), dir) <= 0 || (velocity_ * dt).magnitude() >= leftAlong) {
        // Overshooting the corner or the stopping point: land on it.
        float along = std::min(to.magnitude(), leftAlong);
        next = position_ + dir * along;
        // The corner is consumed when it was reached. With the last corner 2 away and
        // stoppingDistance 0.5, along is 1.5, the corner stays current, and the next step finds
        // nothing left to walk.
        if (along >= to.magnitude() - 1e-5f) ++corner_;
    }
    position_ = {next.x, corner.y, next.z};
    if (updatePosition) transform()->setPosition(position_ + Vec3{0, baseOffset, 0});
    if (updateRotation) turnTowards(velocity_, dt);
}

}  // namespace engine

ENGINE_DESCRIBED(engine::NavMeshAgent)
