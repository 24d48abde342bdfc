/*
 * Keeps the colliders and bodies of one world, answers ray and sphere queries over them, and runs
 * the fixed physics step. A step first moves the bodies, then finds touching pairs and pushes
 * solid ones apart, and last compares the new pairs with those of the step before to send enter,
 * stay and exit callbacks. Queries read a cached list of shapes that is rebuilt when a pose or
 * shape epoch has changed. Pairs are keyed by the colliders' sequence numbers, so they do not
 * depend on list order.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/GameObject.h"
#include "engine/HookOrder.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PointerEvents.h"
#include "engine/physics/Rigidbody.h"
#include "engine/Clock.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

template <class T>
void addTo(std::vector<T*>& list, T* item) {
    if (item->registryIndex >= 0) return;
    item->registryIndex = static_cast<int>(list.size());
    list.push_back(item);
}

template <class T>
void removeFrom(std::vector<T*>& list, T* item) {
    int i = item->registryIndex;
    if (i < 0) return;
    // The last item fills the gap, so removal does not shift the rest but does change their order:
    // taking A out of A, B, C leaves C, B, with C now at index 0. The removed item's index is
    // reset at the end because, when it was itself the last, the next line writes i back into it.
    list[static_cast<size_t>(i)] = list.back();
    list[static_cast<size_t>(i)]->registryIndex = i;
    list.pop_back();
    item->registryIndex = -1;
}

bool dynamicBody(const Rigidbody* rb) { return rb && !rb->isKinematic; }

// The behaviours a collider's callbacks reach: its object's and, when the body sits on another
// object, the body's object's.
std::vector<Ref<Behaviour>> receivers(Collider* c) {
    std::vector<Ref<Behaviour>> out;
    auto collect = [&](GameObject* g) {
        if (!g || g->isDestroyed() || !g->activeInHierarchy()) return;
        for (auto& comp : g->components())
            if (auto* b = dynamic_cast<Behaviour*>(comp.get()); b && !b->isDestroyed()) out.emplace_back(b);
    };
    collect(c->gameObject());
    if (auto* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject()) collect(rb->gameObject());
    return out;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& w) : world_(w) {
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), ~0u);
    world_.addHook(Phase::Physics, hookOrder::kPhysics, [this] { step(static_cast<float>(Clock::kFixedStep)); });
    PointerEvents::of(world_);
}

PhysicsWorld& PhysicsWorld::of(World& w) { return w.service<PhysicsWorld>(); }

void PhysicsWorld::add(Collider* c) {
    addTo(colliders_, c);
    // snapshot trusts its list while the epochs stand still, so a change to colliders_ has to be
    // announced here or queries would go on using the old list.
    Collider::touchShapes();
}

void PhysicsWorld::remove(Collider* c) {
    removeFrom(colliders_, c);
    Collider::touchShapes();
}
void PhysicsWorld::add(Rigidbody* b) { addTo(bodies_, b); }
void PhysicsWorld::remove(Rigidbody* b) { removeFrom(bodies_, b); }

// remove alone leaves the ignored pairs in place, so a collider that is taken out and added again
// keeps them. This drops them as well.
void PhysicsWorld::forget(Collider* c) {
    remove(c);
    uint64_t s = c->sequence();
    std::erase_if(ignored_, [s](const PairKey& k) { return k.a == s || k.b == s; });
}

PhysicsWorld::PairKey PhysicsWorld::key(const Collider* a, const Collider* b) {
    uint64_t x = a->sequence(), y = b->sequence();
    // The smaller sequence goes first, so both argument orders give one key: 7 and 3 become {3, 7}
    // either way.
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

void PhysicsWorld::ignoreCollision(const Collider* a, const Collider* b, bool ignore) {
    if (!a || !b) return;
    if (ignore) ignored_.insert(key(a, b));
    else ignored_.erase(key(a, b));
}

bool PhysicsWorld::ignoresCollision(const Collider* a, const Collider* b) const {
    return !ignored_.empty() && ignored_.count(key(a, b)) > 0;
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    // The layers serve as array index and shift count for 32-bit rows, so values outside 0 to 31
    // are turned away.
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
        // Both rows change together to keep the matrix symmetric, since layersCollide reads only
        // one of them.
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
}

bool PhysicsWorld::layersCollide(int a, int b) const { return (layerMatrix_[a] >> b) & 1u; }

bool PhysicsWorld::mayTouch(const Collider* a, const Collider* b) const {
    return a->registryIndex >= 0 && b->registryIndex >= 0 && a->gameObject() != b->gameObject() &&
           layersCollide(a->gameObject()->layer(), b->gameObject()->layer()) && !ignoresCollision(a, b);
}

bool PhysicsWorld::queryable(const Collider* c, uint32_t mask) const {
    return ((mask >> c->gameObject()->layer()) & 1u) && (queriesHitTriggers || !c->isTrigger());
}

const std::vector<PhysicsWorld::Snap>& PhysicsWorld::snapshot() const {
    // Both epochs must match for the cache to be reused. The reference returned is to the shared
    // list itself, so it must not be held across changes that lead to a rebuild.
    if (snapPose_ == Transform::poseEpoch() && snapShapes_ == Collider::shapeEpoch()) return snap_;
    snap_.clear();
    for (Collider* c : colliders_) snap_.push_back(Snap{&c->worldShape(), c});
    snapPose_ = Transform::poseEpoch();
    snapShapes_ = Collider::shapeEpoch();
    return snap_;
}

bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t mask) const {
    bool any = false;
    Vec3 dir = ray.direction.normalized();
    for (auto& [shape, c] : snapshot()) {
        if (!queryable(c, mask)) continue;
        auto h = geom::raycast(*shape, ray.origin, dir, maxDistance);
        // The any flag lets the first hit in regardless of what distance the caller left in hit.
        // After that only a strictly nearer one replaces it, and hit stays untouched when nothing
        // is struck.
        if (h && (!any || h->distance < hit.distance)) {
            hit = RaycastHit{c, h->distance, h->point, h->normal};
            any = true;
        }
    }
    return any;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, uint32_t mask) const {
    std::vector<RaycastHit> out;
    Vec3 dir = ray.direction.normalized();
    for (auto& [shape, c] : snapshot()) {
        if (!queryable(c, mask)) continue;
        if (auto h = geom::raycast(*shape, ray.origin, dir, maxDistance))
            out.push_back(RaycastHit{c, h->distance, h->point, h->normal});
    }
    // The stable sort keeps hits at equal distance in snapshot order.
    std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.distance < y.distance; });
    return out;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 centre, float radius, uint32_t mask) const {
    std::vector<Collider*> out;
    for (auto& [shape, c] : snapshot())
        if (geom::overlapsSphere(*shape, centre, radius) && queryable(c, mask)) out.push_back(c);
    return out;
}

bool PhysicsWorld::checkSphere(Vec3 centre, float radius, uint32_t mask) const {
    for (auto& [shape, c] : snapshot())
        if (geom::overlapsSphere(*shape, centre, radius) && queryable(c, mask)) return true;
    return false;
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    uint32_t mask) const {
    std::vector<RaycastHit> out;
    Vec3 dir = ray.direction.normalized();
    for (auto& [shape, c] : snapshot()) {
        if (!queryable(c, mask)) continue;
        if (auto h = geom::sphereCast(*shape, ray.origin, radius, dir, maxDistance))
            out.push_back(RaycastHit{c, h->distance, h->point, h->normal});
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.distance < y.distance; });
    return out;
}

// Moves self out of the solid colliders it overlaps and returns the sum of the pushes. A push out
// of one collider can press it into another, so the pass repeats until nothing pushes, at most
// four times. Bits are only ever added to flags, so clearing them is up to the caller.
Vec3 PhysicsWorld::depenetrate(Collider& self, int& flags) {
    Vec3 total;
    for (int iter = 0; iter < 4; ++iter) {
        bool pushed = false;
        for (Collider* c : colliders_) {
            if (c == &self || c->isTrigger() || !mayTouch(&self, c)) continue;
            auto ct = geom::contact(self.worldShape(), c->worldShape());
            if (!ct || ct->depth < 1e-6f) continue;
            Vec3 away = -ct->normal;
            // The bits record which way self was pushed. An away of (0.6, 0.8, 0) sets 4 for up,
            // (0.6, -0.8, 0) sets 2 for down, and (0.8, 0.6, 0) sets 1 for sideways.
            if (away.y > 0.7f) flags |= 4;
            else if (away.y < -0.7f) flags |= 2;
            else flags |= 1;
            Vec3 push = away * ct->depth;
            self.transform()->setPosition(self.transform()->position() + push);
            total += push;
            pushed = true;
        }
        if (!pushed) break;
    }
    return total;
}

void PhysicsWorld::step(float dt) {
    integrate(dt);
    std::map<PairKey, PairState> now;
    detect(now);
    // pairs_ is up to date before the first callback runs, and report walks local maps that
    // callbacks cannot reach.
    std::map<PairKey, PairState> before = std::move(pairs_);
    pairs_ = now;
    report(before, now);
}

void PhysicsWorld::integrate(float dt) {
    std::vector<Ref<Rigidbody>> live;
    live.reserve(bodies_.size());
    for (Rigidbody* b : bodies_)
        if (b->gameObject()->activeInHierarchy()) live.emplace_back(b);
    for (auto& b : live)
        if (b) b->integrate(dt, gravity);
}

void PhysicsWorld::detect(std::map<PairKey, PairState>& now) {
    // Sweep along x over the colliders' bounds.
    std::vector<size_t> order(colliders_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::vector<const geom::Shape*> shapes(colliders_.size());
    for (size_t i = 0; i < colliders_.size(); ++i) shapes[i] = &colliders_[i]->worldShape();
    // Sorted by lower x bound, the inner loop can stop at the first shape that starts beyond hi.x
    // of shape i, as later ones start no earlier. With x spans 0 to 2, 1 to 3 and 5 to 6, the
    // first is tested against the second and stops at the third.
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) { return shapes[x]->lo.x < shapes[y]->lo.x; });
    for (size_t oi = 0; oi < order.size(); ++oi) {
        size_t i = order[oi];
        for (size_t oj = oi + 1; oj < order.size(); ++oj) {
            size_t j = order[oj];
            if (shapes[j]->lo.x > shapes[i]->hi.x) break;
            Collider* a = colliders_[i];
            Collider* b = colliders_[j];
            if (!geom::boundsOverlap(*shapes[i], shapes[j]->lo, shapes[j]->hi) || !mayTouch(a, b)) continue;
            Rigidbody* ra = a->attachedRigidbody();
            Rigidbody* rb = b->attachedRigidbody();
            if (ra && ra == rb) continue;
            bool trigger = a->isTrigger() || b->isTrigger();
            bool ccA = dynamic_cast<CharacterController*>(a) != nullptr;
            bool ccB = dynamic_cast<CharacterController*>(b) != nullptr;
            // A trigger pair needs a body or a character controller on either side. A solid pair
            // needs a non-kinematic body, so a kinematic body against a bare wall yields nothing.
            if (trigger ? !(ra || rb || ccA || ccB) : !(dynamicBody(ra) || dynamicBody(rb))) continue;
            // The shapes are asked for again because the response to an earlier pair may have
            // moved either collider during this pass.
            auto ct = geom::contact(a->worldShape(), b->worldShape());
            if (!ct) continue;
            PairState st{Ref<Collider>(a), Ref<Collider>(b), trigger, ct->point, ct->normal, {}};
            if (!trigger) {
                Vec3 va = ra ? ra->velocity() : Vec3{}, vb = rb ? rb->velocity() : Vec3{};
                // Taken before the response changes the velocities, so callbacks see the speed of
                // the impact.
                st.relVel = vb - va;
                // Inverse masses share out the correction, and a side without a dynamic body gets
                // 0 and stays put. Masses 1 and 3 give 1 and 1/3, so the lighter body moves by
                // three quarters of the depth and the heavier by one quarter. The filter above
                // ensures one dynamic side, so sum is above zero.
                float ia = dynamicBody(ra) ? 1 / std::max(ra->mass, 1e-6f) : 0;
                float ib = dynamicBody(rb) ? 1 / std::max(rb->mass, 1e-6f) : 0;
                float sum = ia + ib;
                Vec3 n = ct->normal;
                if (ia > 0) ra->transform()->setPosition(ra->transform()->position() - n * (ct->depth * ia / sum));
                if (ib > 0) rb->transform()->setPosition(rb->transform()->position() + n * (ct->depth * ib / sum));
                float vn = Vec3::dot(vb - va, n);
                // The normal points from a to b, so a negative vn means they are closing. The
                // impulse cancels that speed without a bounce: a moving at 4 towards a resting b,
                // both of mass 1, gives vn -4, sum 2 and jimp 2, and both end at 2.
                if (vn < 0) {
                    float jimp = -vn / sum;
                    if (ia > 0) ra->setVelocity(va - n * (jimp * ia));
                    if (ib > 0) rb->setVelocity(vb + n * (jimp * ib));
                }
            }
            // The key ignores order, but the state keeps a and b as the sweep met them, because
            // normal and relVel are relative to that order.
            now.emplace(key(a, b), st);
        }
    }
}

void PhysicsWorld::report(const std::map<PairKey, PairState>& before, const std::map<PairKey, PairState>& now) {
    enum class Kind { Enter, Stay, Exit };
    auto send = [](const PairState& p, Kind kind) {
        if (!p.a || !p.b) return;
        for (int side = 0; side < 2; ++side) {
            // A callback of the first side may have destroyed either side.
            Collider* self = side == 0 ? p.a.get() : p.b.get();
            Collider* other = side == 0 ? p.b.get() : p.a.get();
            if (!self || !other) return;
            Collision col;
            if (!p.trigger) {
                col.collider = other;
                col.rigidbody = other->attachedRigidbody();
                col.gameObject = col.rigidbody ? col.rigidbody->gameObject() : other->gameObject();
                col.point = p.point;
                // Flipped per side, so each receiver sees a normal that points from the other
                // collider towards its own.
                col.normal = side == 0 ? -p.normal : p.normal;
                col.relativeVelocity = side == 0 ? p.relVel : -p.relVel;
            }
            Ref<Collider> otherRef(other);
            for (auto& r : receivers(self)) {
                if (!r || !otherRef) continue;
                Behaviour* b = r.get();
                detail::CallbackScope running(b);
                if (p.trigger) {
                    if (kind == Kind::Enter) b->onTriggerEnter(other);
                    else if (kind == Kind::Stay) b->onTriggerStay(other);
                    else b->onTriggerExit(other);
                } else {
                    if (kind == Kind::Enter) b->onCollisionEnter(col);
                    else if (kind == Kind::Stay) b->onCollisionStay(col);
                    else b->onCollisionExit(col);
                }
            }
        }
    };
    // A pair in both maps stays, one only in now enters and one only in before exits. Exits go out
    // after the other two.
    for (auto& [k, p] : now) send(p, before.count(k) ? Kind::Stay : Kind::Enter);
    for (auto& [k, p] : before)
        if (!now.count(k)) send(p, Kind::Exit);
}

}  // namespace engine
