#pragma once
// The 2D contacts of one world: the enabled 2D colliders, their pairs found at every fixed step
// (after the 3D step) and the enter, stay and exit messages. 2D contacts are reported, never
// resolved: 2D colliders detect, they push nothing.
#include "engine/Object.h"

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class World;
class Collider2D;

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(World& w);
    static PhysicsWorld2D& of(World& w);

    void add(Collider2D* c);
    void remove(Collider2D* c);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

    // One fixed step: find the pairs touching now and report the changes.
    void step();

private:
    struct PairKey {
        uint64_t a, b;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairState {
        Ref<Collider2D> a, b;
        bool trigger = false;
    };
    enum class Kind { Enter, Stay, Exit };
    bool counts(const Collider2D* a, const Collider2D* b, bool trigger) const;
    std::map<PairKey, PairState> detect() const;
    static void send(const PairState& p, Kind kind);

    World& world_;
    std::vector<Collider2D*> colliders_;
    std::map<PairKey, PairState> pairs_;
};

}  // namespace engine
