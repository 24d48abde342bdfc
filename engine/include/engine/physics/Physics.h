/*
 * Static entry points to ray, line and sphere queries, ignore rules and gravity, for callers that
 * hold no world. The struct keeps only constants, and the overloads with bodies adapt their
 * arguments and forward to a sibling.
 */
#pragma once
// Physics queries and settings of the running world.
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace engine {

struct Physics {
    // Bit n stands for layer n, so a mask for layer 5 alone is 1u << 5, or 32.
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast" (2).
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t mask = kDefaultRaycastLayers);
    static bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t mask = kDefaultRaycastLayers) {
        // Normalising keeps maxDistance in world units: direction (0, 0, 5) becomes (0, 0, 1), so
        // a limit of 10 means 10 units, not 50.
        return raycast(Ray{origin, direction.normalized()}, hit, maxDistance, mask);
    }
    // Nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              uint32_t mask = kDefaultRaycastLayers);
    static bool linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t mask = kDefaultRaycastLayers);
    static bool linecast(Vec3 from, Vec3 to, uint32_t mask = kDefaultRaycastLayers) {
        RaycastHit h;
        return linecast(from, to, h, mask);
    }
    static bool checkSphere(Vec3 centre, float radius, uint32_t mask = kDefaultRaycastLayers);
    // The default mask here includes layer 2, which checkSphere leaves out by default, so the two
    // can disagree about the same sphere.
    static std::vector<Collider*> overlapSphere(Vec3 centre, float radius, uint32_t mask = kAllLayers);
    static std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 uint32_t mask = kDefaultRaycastLayers);

    static void ignoreCollision(const Collider* a, const Collider* b, bool ignore = true);
    static bool getIgnoreCollision(const Collider* a, const Collider* b);
    // Layers run from 0 to 31, matching the 32 words of PhysicsWorld's layer matrix.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static Vec3 gravity();
    static void setGravity(Vec3 g);
};

}  // namespace engine
