/*
 * Common part of the 2D colliders: registration with the 2D physics world, and projection of the
 * 3D transform onto the xy plane for the subclasses' worldShape().
 */
#include "engine/physics/Collider2D.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace engine {

void Collider2D::describe(TypeInfo<Collider2D>& t) {
    t.base<Behaviour>();
    t.field("isTrigger", &Collider2D::isTrigger);
    t.field("offset", &Collider2D::offset);
}

Collider2D::~Collider2D() = default;

// The nearest body wins, starting at the collider's own object.
Rigidbody* Collider2D::attachedRigidbody() const {
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* rb = g->getComponent<Rigidbody>()) return rb;
    return nullptr;
}

void Collider2D::onEnable() { PhysicsWorld2D::of(world()).add(this); }
void Collider2D::onDisable() { PhysicsWorld2D::of(world()).remove(this); }
void Collider2D::onDestroy() { PhysicsWorld2D::of(world()).remove(this); }

Vec2 Collider2D::worldCentre() const {
    // The offset goes through the full 3D transform and z is dropped afterwards, so parent turns
    // and scales count.
    Vec3 p = transform()->transformPoint({offset.x, offset.y, 0});
    return {p.x, p.y};
}

Vec2 Collider2D::planarScale() const {
    Vec3 s = transform()->lossyScale();
    // A mirrored scale of -2 becomes 2, so flipping an object does not produce negative extents.
    return {std::fabs(s.x), std::fabs(s.y)};
}

}  // namespace engine
