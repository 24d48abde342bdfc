#pragma once
// A simulated body: velocity and forces integrated at each fixed step, gravity, drag, mass and
// sleep. A kinematic body is moved by its transform (or movePosition) and pushes others.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    static void describe(TypeInfo<Rigidbody>& t);
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v) { velocity_ = v; wakeUp(); }
    // Radians per second about each world axis.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 w) { angularVelocity_ = w; wakeUp(); }
    Vec3 position() const;
    void setPosition(Vec3 p);
    Quat rotation() const;
    void setRotation(Quat q);
    // Kinematic moves, applied at the next fixed step.
    void movePosition(Vec3 p);
    void moveRotation(Quat q);

    void addForce(Vec3 f, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 t, ForceMode mode = ForceMode::Force);
    // The same in the body's own axes (turned by its rotation).
    void addRelativeForce(Vec3 f, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 t, ForceMode mode = ForceMode::Force);
    // A force through the world point `at`: the force, plus the torque (at - position) x f.
    void addForceAtPosition(Vec3 f, Vec3 at, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`, weaker with distance, nothing beyond `radius` (zero: no
    // fall-off). `upwards` lifts the apparent centre of the blast below the body.
    void addExplosionForce(float force, Vec3 position, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    // The point of the body's bounds (the box around the enabled colliders it carries, its own
    // and its children's that have no nearer body) closest to `p`; without colliders, its position.
    Vec3 closestPointOnBounds(Vec3 p) const;
    // Velocity of the body's material at the world point `p`: velocity + angularVelocity x (p - position).
    Vec3 getPointVelocity(Vec3 p) const;

    void sleep();
    void wakeUp() { sleeping_ = false; }
    bool isSleeping() const { return sleeping_; }

    void awake() override;
    void onDestroy() override;

    // One fixed step of integration (called by the physics world).
    void integrate(float dt, Vec3 gravity);
    int registryIndex = -1;

private:
    Vec3 velocity_, angularVelocity_;
    Vec3 force_, torque_;  // accumulated for the next step, as accelerations
    bool sleeping_ = false;
    bool hasMove_ = false, hasTurn_ = false;
    Vec3 movePos_;
    Quat moveRot_;
};

}  // namespace engine
