/*
 * Gives the 3D colliders their world shapes and their place in the physics world. worldShape()
 * caches what the subclass's computeShape() builds, and raycast() tests against that shape.
 * Sphere, box and capsule each supply shapeInputs() and computeShape() as a pair. RaycastHit's
 * accessors lead from a hit collider to its body and object.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }
float comp(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
}  // namespace

void Collider::describe(TypeInfo<Collider>& t) {
    t.base<Behaviour>();
    t.field("isTrigger", &Collider::isTrigger_);
    t.field("center", &Collider::center_);
}

Collider::~Collider() = default;

// Searches from the collider's own object upwards, so the nearest body wins.
Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* rb = g->getComponent<Rigidbody>()) return rb;
    return nullptr;
}

const geom::Shape& Collider::worldShape() const {
    const uint64_t stamp = transform()->worldStamp();
    ShapeInputs inputs = shapeInputs();
    // The stamp covers the transform and the inputs cover the collider's own fields. A field that
    // computeShape() reads must therefore also be in shapeInputs(), or changing it would leave the
    // old shape in use.
    if (stamp == cachedStamp_ && inputs == cachedInputs_) return cached_;
    cached_ = computeShape();
    cachedStamp_ = stamp;
    cachedInputs_ = inputs;
    return cached_;
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Normalizing the direction makes maxDistance and the hit distance world lengths. On a miss
    // hit is left unchanged.
    auto h = geom::raycast(worldShape(), ray.origin, ray.direction.normalized(), maxDistance);
    if (!h) return false;
    hit = RaycastHit{const_cast<Collider*>(this), h->distance, h->point, h->normal};
    return true;
}

void Collider::onEnable() { PhysicsWorld::of(world()).add(this); }
void Collider::onDisable() { PhysicsWorld::of(world()).remove(this); }
void Collider::onDestroy() { PhysicsWorld::of(world()).forget(this); }

void SphereCollider::describe(TypeInfo<SphereCollider>& t) {
    t.base<Collider>();
    t.field("radius", &SphereCollider::radius_);
}

Collider::ShapeInputs SphereCollider::shapeInputs() const { return {center(), {radius_}}; }

geom::Shape SphereCollider::computeShape() const {
    Vec3 s = transform()->lossyScale();
    // A sphere cannot stretch, so the largest axis scale wins: radius 1 at scale (1, -3, 2)
    // becomes 3.
    float k = std::max(maxAbs(s.x, s.y), std::fabs(s.z));
    return geom::Shape::sphere(transform()->transformPoint(center()), radius_ * k);
}

void BoxCollider::describe(TypeInfo<BoxCollider>& t) {
    t.base<Collider>();
    t.field("size", &BoxCollider::size_);
}

Collider::ShapeInputs BoxCollider::shapeInputs() const { return {center(), {size_.x, size_.y, size_.z}}; }

geom::Shape BoxCollider::computeShape() const {
    Vec3 s = transform()->lossyScale();
    // Absolute values keep the half extents non-negative under a mirrored scale.
    Vec3 half{std::fabs(size_.x * s.x) / 2, std::fabs(size_.y * s.y) / 2, std::fabs(size_.z * s.z) / 2};
    return geom::Shape::box(transform()->transformPoint(center()), half, transform()->rotation());
}

void CapsuleCollider::describe(TypeInfo<CapsuleCollider>& t) {
    t.base<Collider>();
    t.field("radius", &CapsuleCollider::radius_);
    t.field("height", &CapsuleCollider::height_);
    t.field("direction", &CapsuleCollider::direction_);
}

Collider::ShapeInputs CapsuleCollider::shapeInputs() const {
    return {center(), {radius_, height_, static_cast<float>(direction_)}};
}

geom::Shape CapsuleCollider::computeShape() const {
    return detail::capsuleShape(*transform(), center(), radius_, height_, direction_);
}

// Builds the capsule as a core segment plus a radius. The scale along the axis stretches the
// height, and the larger of the other two scales the radius.
geom::Shape detail::capsuleShape(const Transform& t, Vec3 center, float radius, float height, int direction) {
    int d = std::clamp(direction, 0, 2);
    Vec3 s = t.lossyScale();
    float along = std::fabs(comp(s, d));
    float across = d == 0 ? maxAbs(s.y, s.z) : (d == 1 ? maxAbs(s.x, s.z) : maxAbs(s.x, s.y));
    float r = radius * across;
    // height includes the round ends, so the radius comes off: height 2 and radius 0.5 give 0.5
    // each way. Height 0.8 would give -0.1, which becomes 0, a sphere.
    float halfCore = std::max(0.0f, height * along / 2 - r);
    Vec3 localAxis = d == 0 ? Vec3::right() : (d == 1 ? Vec3::up() : Vec3::forward());
    Vec3 axis = t.rotation() * localAxis;
    Vec3 c = t.transformPoint(center);
    return geom::Shape::capsule(c - axis * halfCore, c + axis * halfCore, r);
}

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

GameObject* RaycastHit::gameObject() const {
    if (!collider) return nullptr;
    // A hit on a child collider reports the object that carries the body; without a body it is the
    // collider's own.
    if (auto* rb = rigidbody()) return rb->gameObject();
    return collider->gameObject();
}

Transform* RaycastHit::transform() const {
    GameObject* g = gameObject();
    return g ? g->transform() : nullptr;
}

}  // namespace engine

ENGINE_DESCRIBED(engine::SphereCollider)
ENGINE_DESCRIBED(engine::BoxCollider)
ENGINE_DESCRIBED(engine::CapsuleCollider)
