#pragma once
// A walking body: an upright capsule moved by `move`, stopped by solid colliders and grounded
// when something holds it from below. Counts as a body for triggers.
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
public:
    enum Flags { None = 0, Sides = 1, Above = 2, Below = 4 };
    static void describe(TypeInfo<CharacterController>& t);

    float radius = 0.5f;
    float height = 2.0f;
    float slopeLimit = 45;
    float stepOffset = 0.3f;

    // Moves by `motion` (world units) and slides out of what it runs into; returns the flags.
    int move(Vec3 motion);
    // Moves at `speed` (units per second; y is ignored) with gravity; true when grounded.
    bool simpleMove(Vec3 speed);
    bool isGrounded() const { return (flags_ & Below) != 0; }
    int collisionFlags() const { return flags_; }
    // The actual velocity of the last move.
    Vec3 velocity() const { return velocity_; }

protected:
    geom::Shape computeShape() const override;
    ShapeInputs shapeInputs() const override;

private:
    int flags_ = None;
    Vec3 velocity_;
    float fallSpeed_ = 0;
};

}  // namespace engine
