/*
 * Keeps an object's pose relative to its parent and works out the world pose from the chain of
 * parents. The hierarchy itself lives in the game objects, whose parent and child lists are walked
 * here. A world pose is kept once computed, by knowWorld, and dropped for a whole subtree by
 * forgetWorld. Setters turn world values into local ones through the parent and then call
 * poseChanged, so a new setter that writes a local value has to do the same.
 */
#include "engine/Transform.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <cstring>

namespace engine {

void Transform::describe(TypeInfo<Transform>& t) { t.base<Component>(); }

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::child(int i) const {
    auto& ch = gameObject()->children_;
    if (i < 0 || i >= static_cast<int>(ch.size())) return nullptr;
    return ch[static_cast<size_t>(i)]->transform();
}

// Empty segments are skipped, so "a//b" means "a/b" and an empty path gives this transform. The
// first child with a matching name is taken without going back: if it has no "b", "a/b" is not
// found even when a second "a" has one.
Transform* Transform::find(const std::string& path) const {
    const GameObject* g = gameObject();
    size_t start = 0;
    while (g && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const GameObject* next = nullptr;
            for (auto& c : g->children_)
                if (!c->isDestroyed() && c->name() == part) {
                    next = c.get();
                    break;
                }
            g = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return g ? g->transform() : nullptr;
}

// A transform counts as a child of itself, and setParent relies on that to refuse a transform as
// its own parent.
bool Transform::isChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

int Transform::siblingIndex() const {
    GameObject* g = gameObject();
    const auto& list = g->parent_ ? g->parent_->children_ : g->scene()->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == g) return static_cast<int>(i);
    return -1;
}

void Transform::setSiblingIndex(int i) {
    GameObject* g = gameObject();
    auto& list = g->parent_ ? g->parent_->children_ : g->scene()->roots_;
    int cur = siblingIndex();
    if (cur < 0) return;
    int n = static_cast<int>(list.size());
    // The index is the place after the move: in [A, B, C], moving A to 2 gives [B, C, A]. The list
    // is one shorter after the erase, so n - 1 is its end and still a valid place to insert.
    i = std::clamp(i, 0, n - 1);
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    auto owned = std::move(list[static_cast<size_t>(cur)]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + i, std::move(owned));
}

void Transform::setParent(Transform* p, bool worldPositionStays) {
    GameObject* g = gameObject();
    if (p == parent()) return;
    if (p && p->isChildOf(this)) {
        ELOG_ERROR("cannot parent '{}' under its own descendant '{}'", g->name(), p->gameObject()->name());
        return;
    }
    // The world pose is read before the move, because afterwards it would be computed from the new
    // parent.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    World& w = g->world();
    w.reparent(g, p ? p->gameObject() : nullptr);
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = p ? p->lossyScale() : Vec3::one();
        // A world scale of 6 under a parent scale of 2 gives 3. A parent scale of 0 cannot be
        // divided out, so the world value is kept as the local one.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    // Needed in both cases: the scale was written directly above, and unchanged local values mean
    // another world pose under another parent.
    poseChanged();
}

void Transform::detachChildren() {
    while (childCount() > 0) child(0)->setParent(nullptr, true);
}

void Transform::forgetWorld() {
    // A transform that neither knows its pose nor keeps a position set has neither below it.
    if (!worldKnown_ && !setKnown_) return;
    worldKnown_ = false;
    setKnown_ = false;
    for (auto& c : gameObject()->children_) c->transform()->forgetWorld();
}

// The same arithmetic as walking up the parents at every read, so a kept pose is the very value
// a fresh walk gives.
void Transform::knowWorld() const {
    Transform* p = parent();
    if (p) {
        world_.position = p->transformPoint(localPosition_);
        world_.rotation = p->rotation() * localRotation_;
        // Scales are multiplied axis by axis, ignoring rotation between parent and child, so this
        // is not exact under a rotated, unevenly scaled parent.
        world_.scale = Vec3::scale(p->lossyScale(), localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldKnown_ = true;
    // Each recomputation takes a new number, so an unchanged stamp means the kept pose was not
    // worked out again.
    worldStamp_ = ++worldStamps_;
}

void Transform::setPosition(Vec3 v) {
    // The same bits as last time (not merely equal: a negative zero is set as given).
    if (setKnown_ && std::memcmp(&v, &setWorld_, sizeof v) == 0) return;
    Transform* p = parent();
    localPosition_ = p ? p->inverseTransformPoint(v) : v;
    poseChanged();
    if (p) (void)p->position();  // every transform above knows its pose, so it tells this one
    // forgetWorld drops this memory, so it is noted last, when the change of pose is done.
    setWorld_ = v;
    setKnown_ = true;
}

void Transform::setRotation(Quat q) {
    Transform* p = parent();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over many turns.
    localRotation_ = (p ? p->rotation().inverse() * q : q).normalized();
    poseChanged();
}

void Transform::translate(Vec3 d, Space space) {
    if (space == Space::Self)
        setPosition(position() + rotation() * d);
    else
        setPosition(position() + d);
}

void Transform::rotate(Vec3 e, Space space) {
    Quat q = Quat::euler(e);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case below puts
        // the turn on the left.
        localRotation_ = (localRotation_ * q).normalized();
        poseChanged();
    } else
        setRotation(q * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float deg) {
    Quat q = Quat::angleAxis(deg, axis);
    // The offset from the point is turned, not the position: around (1, 0, 0) by 180 degrees about
    // y, (3, 0, 0) goes to (-1, 0, 0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (d.sqrMagnitude() < 1e-12f) return;
    setRotation(Quat::lookRotation(d, worldUp));
}

Vec3 Transform::transformPoint(Vec3 p) const {
    // The order is scale, rotate, move; inverseTransformPoint undoes these steps in reverse and
    // has to change together with this.
    Vec3 local = localRotation_ * Vec3::scale(localScale_, p) + localPosition_;
    Transform* par = parent();
    return par ? par->transformPoint(local) : local;
}

Vec3 Transform::inverseTransformPoint(Vec3 p) const {
    Transform* par = parent();
    // The outermost transform is undone first, so the recursion comes before this transform's own
    // steps.
    Vec3 inParent = par ? par->inverseTransformPoint(p) : p;
    Vec3 v = localRotation_.inverse() * (inParent - localPosition_);
    // An axis scaled to 0 has no inverse, so its coordinate comes back as 0 instead of infinity.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

}  // namespace engine
