#pragma once
// The physics of one world: the enabled colliders and the bodies, the fixed-step integration,
// contact detection with trigger and collision callbacks, ignore rules and the queries.
// Brute force over the colliders with bounding-box rejection: exact, and quick enough for the
// few hundred objects a battle has.
#include "engine/physics/Collider.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace engine {

class World;
class Rigidbody;
class CharacterController;

class PhysicsWorld {
public:
    explicit PhysicsWorld(World& w);
    static PhysicsWorld& of(World& w);

    void add(Collider* c);
    void remove(Collider* c);
    void forget(Collider* c);  // destroyed: drops its ignore rules too
    void add(Rigidbody* b);
    void remove(Rigidbody* b);
    const std::vector<Collider*>& colliders() const { return colliders_; }

    Vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;

    void ignoreCollision(const Collider* a, const Collider* b, bool ignore);
    bool ignoresCollision(const Collider* a, const Collider* b) const;
    void ignoreLayerCollision(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const;
    // Contacts between these two are considered at all (enabled, layers, ignore rules).
    bool mayTouch(const Collider* a, const Collider* b) const;

    // Queries. A collider counts when its object's layer is in the mask.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t mask) const;
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, uint32_t mask) const;
    std::vector<Collider*> overlapSphere(Vec3 centre, float radius, uint32_t mask) const;
    bool checkSphere(Vec3 centre, float radius, uint32_t mask) const;
    std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance, uint32_t mask) const;

    // Pushes `self` out of the solid colliders it overlaps; returns the summed push.
    Vec3 depenetrate(Collider& self, int& flags);

    // One fixed step: integrate, resolve, report.
    void step(float dt);

private:
    struct PairKey {
        uint64_t a, b;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairState {
        Ref<Collider> a, b;
        bool trigger = false;
        Vec3 point, normal, relVel;
    };
    static PairKey key(const Collider* a, const Collider* b);
    bool queryable(const Collider* c, uint32_t mask) const;
    // The world shapes of every enabled collider, rebuilt only when a pose or a collider changed
    // since the last query, so a burst of queries in one update reads packed data.
    struct Snap {
        const geom::Shape* shape;
        Collider* collider;
    };
    const std::vector<Snap>& snapshot() const;
    void integrate(float dt);
    void detect(std::map<PairKey, PairState>& now);
    void report(const std::map<PairKey, PairState>& before, const std::map<PairKey, PairState>& now);

    World& world_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::set<PairKey> ignored_;
    uint32_t layerMatrix_[32];
    std::map<PairKey, PairState> pairs_;
    mutable std::vector<Snap> snap_;
    mutable uint64_t snapPose_ = ~0ull, snapShapes_ = ~0ull;
};

}  // namespace engine
