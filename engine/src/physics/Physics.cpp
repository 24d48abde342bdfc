/*
 * Offers the physics of the current world through static calls. Each call looks up that world's
 * PhysicsWorld afresh and passes the request on, so no state is kept here and a change of current
 * world takes effect at the next call.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/World.h"

namespace engine {

namespace {
PhysicsWorld& pw() { return PhysicsWorld::of(World::current()); }
}  // namespace

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t mask) {
    return pw().raycast(ray, hit, maxDistance, mask);
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, uint32_t mask) {
    return pw().raycastAll(ray, maxDistance, mask);
}

bool Physics::linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t mask) {
    Vec3 d = to - from;
    // The length of the segment becomes the distance limit, so the cast is meant to end at the far
    // point: (0, 0, 0) to (0, 0, 5) casts along z with a maximum of 5.
    return pw().raycast(Ray{from, d.normalized()}, hit, d.magnitude(), mask);
}

bool Physics::checkSphere(Vec3 centre, float radius, uint32_t mask) { return pw().checkSphere(centre, radius, mask); }

std::vector<Collider*> Physics::overlapSphere(Vec3 centre, float radius, uint32_t mask) {
    return pw().overlapSphere(centre, radius, mask);
}

std::vector<RaycastHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t mask) {
    return pw().sphereCastAll(ray, radius, maxDistance, mask);
}

void Physics::ignoreCollision(const Collider* a, const Collider* b, bool ignore) { pw().ignoreCollision(a, b, ignore); }
bool Physics::getIgnoreCollision(const Collider* a, const Collider* b) { return pw().ignoresCollision(a, b); }
void Physics::ignoreLayerCollision(int a, int b, bool ignore) { pw().ignoreLayerCollision(a, b, ignore); }
Vec3 Physics::gravity() { return pw().gravity; }
void Physics::setGravity(Vec3 g) { pw().gravity = g; }

}  // namespace engine
