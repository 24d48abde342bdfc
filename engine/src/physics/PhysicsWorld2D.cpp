/*
 * Finds overlapping pairs of flat colliders once per physics step and sends named messages to the
 * objects on both sides. It moves nothing itself: solid pairs are reported but not pushed apart.
 * Each step builds a new map of pairs and holds it against the previous one to choose between
 * enter, stay and exit. The layer rules come from the world's PhysicsWorld, so a layer pair
 * switched off there is off here too.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/GameObject.h"
#include "engine/HookOrder.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

bool dynamicBody(const Rigidbody* rb) { return rb && !rb->isKinematic; }

const char* triggerMessage(int kind) {
    // Indexed by Kind cast to an integer, so the order of names here and in collisionMessage has
    // to match that of the enumerators.
    static const char* names[] = {"onTriggerEnter2D", "onTriggerStay2D", "onTriggerExit2D"};
    return names[kind];
}

const char* collisionMessage(int kind) {
    static const char* names[] = {"onCollisionEnter2D", "onCollisionStay2D", "onCollisionExit2D"};
    return names[kind];
}

// The objects a collider's messages reach: its own and, when the body sits on another object,
// the body's.
std::vector<Ref<GameObject>> receivers(Collider2D* c) {
    std::vector<Ref<GameObject>> out{Ref<GameObject>(c->gameObject())};
    if (auto* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
        out.emplace_back(rb->gameObject());
    return out;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(World& w) : world_(w) {
    world_.addHook(Phase::Physics, hookOrder::kPhysics2D, [this] { step(); });
}

PhysicsWorld2D& PhysicsWorld2D::of(World& w) { return w.service<PhysicsWorld2D>(); }

void PhysicsWorld2D::add(Collider2D* c) {
    if (c->registryIndex >= 0) return;
    c->registryIndex = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
}

void PhysicsWorld2D::remove(Collider2D* c) {
    int i = c->registryIndex;
    if (i < 0) return;
    // Filling the gap with the last collider changes the order of the list, so detect cannot rely
    // on positions and orders each pair by sequence.
    colliders_[static_cast<size_t>(i)] = colliders_.back();
    colliders_[static_cast<size_t>(i)]->registryIndex = i;
    colliders_.pop_back();
    c->registryIndex = -1;
}

// A pair counts when the two are on different objects and bodies, their layers collide and,
// for triggers, one side has a body; for solid pairs, one side has a non-kinematic body.
bool PhysicsWorld2D::counts(const Collider2D* a, const Collider2D* b, bool trigger) const {
    if (a->gameObject() == b->gameObject()) return false;
    if (!PhysicsWorld::of(world_).layersCollide(a->gameObject()->layer(), b->gameObject()->layer())) return false;
    Rigidbody* ra = a->attachedRigidbody();
    Rigidbody* rb = b->attachedRigidbody();
    if (ra && ra == rb) return false;
    return trigger ? (ra || rb) : (dynamicBody(ra) || dynamicBody(rb));
}

std::map<PhysicsWorld2D::PairKey, PhysicsWorld2D::PairState> PhysicsWorld2D::detect() const {
    std::map<PairKey, PairState> now;
    std::vector<geom2d::Shape> shapes;
    shapes.reserve(colliders_.size());
    // Shapes are worked out once per collider, ahead of the loops that test each pair: 4 colliders
    // need 4 shapes for 6 pairs.
    for (Collider2D* c : colliders_) shapes.push_back(c->worldShape());
    for (size_t i = 0; i < colliders_.size(); ++i)
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider2D* a = colliders_[i];
            Collider2D* b = colliders_[j];
            bool trigger = a->isTrigger || b->isTrigger;
            if (!geom2d::overlaps(shapes[i], shapes[j]) || !counts(a, b, trigger)) continue;
            // Gives a pair the same key whatever the list order. Without the swap, a reordered
            // list would make a lasting contact look like an exit and a new enter.
            if (a->sequence() > b->sequence()) std::swap(a, b);
            now.emplace(PairKey{a->sequence(), b->sequence()}, PairState{Ref<Collider2D>(a), Ref<Collider2D>(b), trigger});
        }
    return now;
}

void PhysicsWorld2D::send(const PairState& p, Kind kind) {
    int k = static_cast<int>(kind);
    for (int side = 0; side < 2; ++side) {
        // A receiver of the first side may have destroyed either side.
        Collider2D* self = side == 0 ? p.a.get() : p.b.get();
        Collider2D* other = side == 0 ? p.b.get() : p.a.get();
        if (!self || !other) return;
        Value v;
        if (p.trigger) {
            // A trigger message carries the other collider itself. A solid one carries a
            // Collision2D, whose gameObject is the body's object when there is a body.
            v = Value(static_cast<Object*>(other));
        } else {
            Collision2D col;
            col.collider = other;
            col.rigidbody = other->attachedRigidbody();
            col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
            v = Value::ofStruct(col);
        }
        Ref<Collider2D> otherRef(other);
        for (auto& g : receivers(self)) {
            // Tested before each message, since the one sent before it may have destroyed the next
            // receiver or the other collider.
            if (!g || !otherRef) continue;
            g->sendMessage(p.trigger ? triggerMessage(k) : collisionMessage(k), v);
        }
    }
}

void PhysicsWorld2D::step() {
    std::map<PairKey, PairState> now = detect();
    // The old pairs are moved out and the new ones stored before messages go out, so the loops
    // below read only local maps.
    std::map<PairKey, PairState> before = std::move(pairs_);
    pairs_ = now;
    for (auto& [key, p] : now) send(p, before.count(key) ? Kind::Stay : Kind::Enter);
    for (auto& [key, p] : before)
        if (!now.count(key)) send(p, Kind::Exit);
}

}  // namespace engine
