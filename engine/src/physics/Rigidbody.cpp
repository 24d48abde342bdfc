/*
 * Turns the forces, torques and requested poses given to a body into movement of its transform.
 * Pushes gather between steps, and integrate, called by PhysicsWorld before it looks for contacts,
 * applies them to the velocities, damps these and moves the object. The body joins the world's
 * list in awake and leaves it in onDestroy.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

void Rigidbody::describe(TypeInfo<Rigidbody>& t) {
    t.base<Component>();
    t.field("mass", &Rigidbody::mass);
    t.field("drag", &Rigidbody::drag);
    t.field("angularDrag", &Rigidbody::angularDrag);
    t.field("useGravity", &Rigidbody::useGravity);
    t.field("isKinematic", &Rigidbody::isKinematic);
    t.field("velocity", &Rigidbody::velocity_);
    t.field("angularVelocity", &Rigidbody::angularVelocity_);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::awake() { PhysicsWorld::of(world()).add(this); }
void Rigidbody::onDestroy() { PhysicsWorld::of(world()).remove(this); }

Vec3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::setPosition(Vec3 p) { transform()->setPosition(p); }
Quat Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::setRotation(Quat q) { transform()->setRotation(q); }

void Rigidbody::movePosition(Vec3 p) {
    movePos_ = p;
    // Only noted here: the next integrate applies it if the body is kinematic and drops it
    // otherwise. A second call before then replaces the first.
    hasMove_ = true;
}

void Rigidbody::moveRotation(Quat q) {
    moveRot_ = q;
    hasTurn_ = true;
}

void Rigidbody::addForce(Vec3 f, ForceMode mode) {
    // The floor keeps the divisions finite for a zero or negative mass.
    float m = mass > 1e-6f ? mass : 1e-6f;
    switch (mode) {
        // force_ holds acceleration, as mass is divided out on entry: a force of 10 on mass 2 adds
        // 5. The first two modes wait for integrate and are scaled by its dt, while the last two
        // change the velocity at once.
        case ForceMode::Force: force_ += f / m; break;
        case ForceMode::Acceleration: force_ += f; break;
        case ForceMode::Impulse: velocity_ += f / m; break;
        case ForceMode::VelocityChange: velocity_ += f; break;
    }
    wakeUp();
}

void Rigidbody::addTorque(Vec3 t, ForceMode mode) {
    float m = mass > 1e-6f ? mass : 1e-6f;
    switch (mode) {
        // Mass takes the place of a moment of inertia, so the shape of the colliders has no effect
        // on turning.
        case ForceMode::Force: torque_ += t / m; break;
        case ForceMode::Acceleration: torque_ += t; break;
        case ForceMode::Impulse: angularVelocity_ += t / m; break;
        case ForceMode::VelocityChange: angularVelocity_ += t; break;
    }
    wakeUp();
}

void Rigidbody::addRelativeForce(Vec3 f, ForceMode mode) { addForce(rotation() * f, mode); }

void Rigidbody::addRelativeTorque(Vec3 t, ForceMode mode) { addTorque(rotation() * t, mode); }

void Rigidbody::addForceAtPosition(Vec3 f, Vec3 at, ForceMode mode) {
    addForce(f, mode);
    // The lever arm starts at the transform's position, so a push in line with that point adds no
    // spin.
    addTorque(Vec3::cross(at - position(), f), mode);
}

Vec3 Rigidbody::closestPointOnBounds(Vec3 p) const {
    bool any = false;
    Vec3 lo, hi;
    for (Collider* c : gameObject()->getComponentsInChildren<Collider>()) {
        // A child's collider may belong to another body, so only those attached to this one count.
        if (!c->isActiveAndEnabled() || c->attachedRigidbody() != this) continue;
        Vec3 a = c->boundsMin(), b = c->boundsMax();
        if (!any) {
            lo = a;
            hi = b;
            any = true;
            continue;
        }
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
        hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
    }
    if (!any) return position();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

Vec3 Rigidbody::getPointVelocity(Vec3 p) const {
    return velocity_ + Vec3::cross(angularVelocity_, p - position());
}

void Rigidbody::addExplosionForce(float force, Vec3 at, float radius, float upwards, ForceMode mode) {
    // upwards lowers only the point that sets the direction, which tilts the push up. The falloff
    // still uses the distance to at: with radius 10, a body 4 away gets 0.6 of the force. A radius
    // of zero or less means no limit and no falloff.
    Vec3 centre = at - Vec3{0, upwards, 0};
    Vec3 d = position() - centre;
    float dist = (position() - at).magnitude();
    if (radius > 0 && dist > radius) return;
    float falloff = radius > 0 ? 1 - dist / radius : 1;
    Vec3 dir = d.sqrMagnitude() > 1e-12f ? d.normalized() : Vec3::up();
    addForce(dir * (force * falloff), mode);
}

void Rigidbody::sleep() {
    sleeping_ = true;
    velocity_ = angularVelocity_ = force_ = torque_ = Vec3{};
}

void Rigidbody::integrate(float dt, Vec3 gravity) {
    if (isKinematic) {
        if (hasMove_) transform()->setPosition(movePos_);
        if (hasTurn_) transform()->setRotation(moveRot_);
        hasMove_ = hasTurn_ = false;
        force_ = torque_ = Vec3{};
        return;
    }
    hasMove_ = hasTurn_ = false;
    if (sleeping_) return;
    Vec3 accel = force_ + (useGravity ? gravity : Vec3{});
    velocity_ += accel * dt;
    // Dividing by 1 + drag * dt slows the body without reversing it, even for a large positive
    // drag: drag 5 with dt 0.02 leaves 1/1.1, about 0.91 of the speed.
    velocity_ *= 1.0f / (1.0f + drag * dt);
    angularVelocity_ += torque_ * dt;
    angularVelocity_ *= 1.0f / (1.0f + angularDrag * dt);
    force_ = torque_ = Vec3{};
    transform()->setPosition(transform()->position() + velocity_ * dt);
    float w = angularVelocity_.magnitude();
    // The axis comes from dividing by w, so a spin near zero is skipped.
    if (w > 1e-7f)
        transform()->setRotation(Quat::angleAxis(w * dt * kRad2Deg, angularVelocity_ / w) * transform()->rotation());
}

}  // namespace engine

ENGINE_DESCRIBED(engine::Rigidbody)
