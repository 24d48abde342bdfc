/*
 * Moves a capsule by direct displacement instead of forces. move() applies the whole motion, then
 * lets the physics world push the capsule out of what it entered; simpleMove() adds gravity on top
 * of it.
 */
#include "engine/physics/CharacterController.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

namespace engine {

void CharacterController::describe(TypeInfo<CharacterController>& t) {
    t.base<Collider>();
    t.field("radius", &CharacterController::radius);
    t.field("height", &CharacterController::height);
    t.field("slopeLimit", &CharacterController::slopeLimit);
    t.field("stepOffset", &CharacterController::stepOffset);
}

Collider::ShapeInputs CharacterController::shapeInputs() const { return {center(), {radius, height}}; }

geom::Shape CharacterController::computeShape() const {
    // Direction 1 is the y axis, so the capsule stands along the object's own up.
    return detail::capsuleShape(*transform(), center(), radius, height, 1);
}

int CharacterController::move(Vec3 motion) {
    Vec3 start = transform()->position();
    transform()->setPosition(start + motion);
    flags_ = None;
    if (registryIndex >= 0) PhysicsWorld::of(world()).depenetrate(*this, flags_);
    double dt = world().clock().deltaTime();
    // Measured after the push-out, so walking into a wall shows the motion really made. A zero dt
    // gives zero instead of a division.
    velocity_ = dt > 0 ? (transform()->position() - start) / static_cast<float>(dt) : Vec3{};
    return flags_;
}

bool CharacterController::simpleMove(Vec3 speed) {
    float dt = static_cast<float>(world().clock().deltaTime());
    Vec3 g = PhysicsWorld::of(world()).gravity;
    // speed.y is ignored; the fall builds up over calls until a move ends grounded.
    fallSpeed_ += g.y * dt;
    move(Vec3{speed.x, fallSpeed_, speed.z} * dt);
    if (isGrounded()) fallSpeed_ = 0;
    return isGrounded();
}

}  // namespace engine

ENGINE_DESCRIBED(engine::CharacterController)
