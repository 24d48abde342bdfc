/*
 * Builds, moves, copies, finds and removes the objects of the world, which form trees owned from
 * the top: a scene owns its roots, a parent its children. An attached object has either parent_ or
 * scene_ set, and detach uses that to find the list holding it. Removal goes in stages: handles
 * are cut, teardown runs the callbacks, and release frees the memory, or parks it in graveyard_
 * while a callback inside the tree still runs. destroy only queues and leaves the rest to
 * flushDestroys, whereas destroyImmediate and discard go through the stages in one call.
 */
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <algorithm>

namespace engine {

// The Transform goes in first, so it is components_[0], and cloneTree counts on that by starting
// at index 1. Without a parent the object becomes a root of the active scene.
GameObject* World::createObject(const std::string& name, Transform* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, name));
    GameObject* g = owned.get();
    auto t = std::make_unique<Transform>();
    g->transform_ = t.get();
    t->go_ = g;
    t->type_ = &typeOf<Transform>();
    t->seq_ = nextSequence();
    g->components_.push_back(std::move(t));
    if (parent) {
        g->parent_ = parent->gameObject();
        g->parent_->children_.push_back(std::move(owned));
    } else {
        g->scene_ = active_.get();
        active_->roots_.push_back(std::move(owned));
    }
    propagateActive(g, g->parent_ ? g->parent_->activeInHierarchy_ : true);
    return g;
}

// Takes g out of the list that owns it and hands the ownership to the caller. parent_ and scene_
// keep their old values, so a caller that keeps the object must set them for its new place.
std::unique_ptr<GameObject> World::detach(GameObject* g) {
    if (!g->parent_ && !g->scene_) return nullptr;  // already removed, kept only while its callbacks run
    auto& list = g->parent_ ? g->parent_->children_ : g->scene_->roots_;
    // From the back: the frame-end flush removes the newest first, each then at the end.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].get() == g) {
            auto owned = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // Wherever it goes next, its world pose is derived there anew.
            g->transform_->forgetWorld();
            return owned;
        }
    return nullptr;
}

// With a null newParent the object becomes a root of the scene it was in before the move.
void World::reparent(GameObject* g, GameObject* newParent) {
    Scene* scene = g->scene();
    auto owned = detach(g);
    if (!owned) return;
    Transform::touchPose();
    g->parent_ = newParent;
    if (newParent) {
        g->scene_ = nullptr;
        newParent->children_.push_back(std::move(owned));
    } else {
        g->scene_ = scene;
        scene->roots_.push_back(std::move(owned));
    }
    propagateActive(g, newParent ? newParent->activeInHierarchy_ : true);
}

// Moves the whole tree, since only roots are held by a scene: asked for a grandchild, it climbs to
// the topmost parent. activateScene empties only the active scene, so what sits in keepAlive_
// outlives a scene change.
void World::dontDestroyOnLoad(GameObject* g) {
    if (!g) return;
    GameObject* root = g;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == keepAlive_.get()) return;
    auto owned = detach(root);
    if (!owned) return;
    root->scene_ = keepAlive_.get();
    keepAlive_->roots_.push_back(std::move(owned));
}

void World::cutHandles(GameObject* g) {
    for (auto& c : g->components_) c->markDestroyed();
    for (auto& ch : g->children_) cutHandles(ch.get());
    g->markDestroyed();
}

bool World::callbackRunningOn(const GameObject* g) {
    for (auto& c : g->components_)
        if (c->callbacksRunning_ > 0) return true;
    return false;
}

bool World::callbackRunningIn(const GameObject* g) {
    bool running = false;
    g->forEachInTree([&](const GameObject* o) { running = running || callbackRunningOn(o); }, true);
    return running;
}

// Climbs the parents too, so an object that a callback adds below a tree during its teardown is
// covered, although it was never marked itself.
bool World::beingTornDown(const GameObject* g) {
    for (; g; g = g->parent_)
        if (g->tearingDown_) return true;
    return false;
}

bool World::queuedAtOrAbove(const GameObject* g) {
    for (; g; g = g->parent_)
        if (g->destroyQueued_) return true;
    return false;
}

// The delay counts in clock_.time(): at time 10 with a delay of 2.5 the entry is due at 12.5, and
// runInvokes then calls destroy without a delay. A zero or negative delay queues at once.
void World::destroy(GameObject* g, double delay) {
    if (!g || g->isDestroyed()) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(g), clock_.time() + delay});
        return;
    }
    queueDestroy(g);
}

void World::queueDestroy(GameObject* g) {
    if (g->destroyQueued_) return;
    g->destroyQueued_ = true;
    cutHandles(g);
    destroyQueue_.emplace_back(g);
}

void World::destroy(Component* c, double delay) {
    if (!c || c->isDestroyed()) return;
    if (dynamic_cast<Transform*>(c)) {
        ELOG_ERROR("the Transform of '{}' cannot be destroyed", c->name());
        return;
    }
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<Object>(c), clock_.time() + delay});
        return;
    }
    c->markDestroyed();
    componentDestroyQueue_.emplace_back(c);
}

// Frees g before returning, unless a callback in its tree is running: that callback would return
// into freed memory, so g is queued instead. Inside a teardown that covers g it does nothing.
void World::destroyImmediate(GameObject* g) {
    if (!g || beingTornDown(g)) return;
    if (callbackRunningIn(g)) {
        if (g->destroyQueued_) return;  // already waits for the frame end
        ELOG_ERROR("destroyImmediate of '{}' while one of its callbacks runs: it is destroyed at the end of the frame",
                   g->name());
        queueDestroy(g);
        return;
    }
    if (!g->destroyQueued_) {
        g->destroyQueued_ = true;
        cutHandles(g);
    }
    teardown(g);  // its callbacks cannot free it: they count as running
    release(detach(g));
}

void World::destroyImmediate(Component* c) {
    if (!c || dynamic_cast<Transform*>(c)) return;
    GameObject* g = c->gameObject();
    if (beingTornDown(g)) return;
    if (callbackRunningOn(g)) {
        if (c->isDestroyed()) return;  // already waits for the frame end
        ELOG_ERROR("destroyImmediate of a component of '{}' while one of its callbacks runs: it is destroyed at "
                   "the end of the frame",
                   g->name());
        destroy(c);
        return;
    }
    c->markDestroyed();
    teardown(c);
    // Looked up by pointer after the teardown, because its callbacks may have added components and
    // moved the entries.
    std::erase_if(g->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

// Takes g out of the world even while one of its callbacks runs, where destroyImmediate would only
// queue it. activateScene relies on this to empty the old scene.
void World::discard(GameObject* g) {
    if (!g->destroyQueued_) {
        g->destroyQueued_ = true;
        cutHandles(g);
    }
    if (!g->tearingDown_) teardown(g);
    release(detach(g));
}

// On the early return the parameter itself frees the tree. A parked tree has parent_ and scene_
// cleared, so a later detach returns null and no pointer to a scene that may go first is left.
void World::release(std::unique_ptr<GameObject> owned) {
    if (!owned || !callbackRunningIn(owned.get())) return;  // freed here
    owned->parent_ = nullptr;
    owned->scene_ = nullptr;
    graveyard_.push_back(std::move(owned));
}

void World::freeGraveyard() {
    std::erase_if(graveyard_, [](const std::unique_ptr<GameObject>& g) { return !callbackRunningIn(g.get()); });
}

// onDisable comes before onDestroy, and a component that was never awoken gets no onDestroy.
// awoken_ is cleared before the call, so a teardown reached again from inside cannot repeat it.
void World::teardown(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) disableBehaviour(b);
    detail::CallbackScope running(c);
    if (c->awoken_) {
        c->awoken_ = false;
        c->onDestroy();
    }
}

void World::disableBehaviour(Behaviour* b) {
    detail::CallbackScope running(b);
    if (b->live_) {
        b->live_ = false;
        removeFromLists(b);
        b->onDisable();
    }
    b->stopAllRoutines();
}

void World::disableBehaviours(GameObject* g) {
    // Counts by index, because onDisable may add a component, and a growing list would break an
    // iterator.
    for (size_t i = 0; i < g->components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get())) disableBehaviour(b);
}

void World::teardown(GameObject* g) {
    // Disable callbacks for the whole subtree first, then destroy callbacks. The tree is marked
    // first, so a callback's destroy of anything in it is a no-op instead of a second teardown.
    std::vector<GameObject*> tree;
    g->forEachInTree([&](const GameObject* o) { tree.push_back(const_cast<GameObject*>(o)); }, true);
    for (GameObject* o : tree) o->tearingDown_ = true;
    for (GameObject* o : tree) {
        o->activeInHierarchy_ = false;
        disableBehaviours(o);
    }
    for (GameObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            detail::CallbackScope running(c);
            if (c->awoken_) {
                c->awoken_ = false;
                c->onDestroy();
            }
        }
}

// Works in rounds, because callbacks may queue more: if an onDestroy destroys another object, that
// one goes in the second round. After 64 rounds the remainder stays queued for the next call, so
// callbacks that keep destroying new objects cannot hang the frame.
void World::flushDestroys() {
    std::vector<detail::Held<Component>> later;  // on objects whose callbacks run now
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;  // freed with its object
            GameObject* g = c->gameObject();
            if (queuedAtOrAbove(g)) continue;  // goes with its object
            if (callbackRunningOn(g)) {
                // Held back until the rounds are over; if it were queued again at once, each round
                // would pick it up to no effect.
                later.push_back(h);
                continue;
            }
            teardown(c);
            std::erase_if(g->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        // Objects whose ancestor is also queued go with it.
        std::vector<detail::Held<GameObject>> tops;
        // With a parent and its child both queued, only the parent goes into tops, and the child
        // is torn down and freed with it.
        for (auto& h : objs)
            if (GameObject* g = h.get(); g && !queuedAtOrAbove(g->parent_)) tops.push_back(std::move(h));
        // All teardowns come before the first release, so a callback can still reach the other
        // objects of this round.
        for (auto& h : tops)
            if (GameObject* g = h.get(); g && !g->tearingDown_) teardown(g);
        for (auto h = tops.rbegin(); h != tops.rend(); ++h)
            if (GameObject* g = h->get()) release(detach(g));
    }
    for (auto& h : later) componentDestroyQueue_.push_back(h);
    freeGraveyard();
}

// Copies structure, pose and enabled state, and records each original with its copy in ctx.map.
// Field values are left to instantiate, since a field may refer to an object that is not cloned
// yet.
GameObject* World::cloneTree(const GameObject& src, Transform* parent, CloneContext& ctx) {
    GameObject* g = createObject(src.name_, parent);
    g->tag_ = src.tag_;
    g->layer_ = src.layer_;
    g->activeSelf_ = src.activeSelf_;
    Transform* st = src.transform_;
    g->transform_->setLocalPosition(st->localPosition());
    g->transform_->setLocalRotation(st->localRotation());
    g->transform_->setLocalScale(st->localScale());
    ctx.map[&src] = g;
    ctx.map[st] = g->transform_;
    for (size_t i = 1; i < src.components_.size(); ++i) {
        const Component* c = src.components_[i].get();
        if (c->isDestroyed() || !c->type_->factory) continue;
        Component* copy = g->addComponent(*c->type_);
        if (auto* sb = dynamic_cast<const Behaviour*>(c)) static_cast<Behaviour*>(copy)->enabled_ = sb->enabled_;
        ctx.map[c] = copy;
    }
    for (auto& ch : src.children_)
        if (!ch->isDestroyed()) cloneTree(*ch, g->transform_, ctx);
    return g;
}

GameObject* World::instantiate(const GameObject& original, Transform* parent) {
    // Build the copy dormant so no callback sees a half-copied tree.
    GameObject* holder = createObject("__instantiate", parent);
    holder->dormant_ = true;
    propagateActive(holder, false);
    CloneContext ctx;
    GameObject* copy = cloneTree(original, holder->transform_, ctx);
    // The map is complete now, so a field that refers to another part of the original can be
    // matched with its copy, wherever that stands in the tree. Transforms are skipped, as
    // cloneTree has set their pose.
    for (auto& [from, to] : ctx.map) {
        auto* sc = dynamic_cast<const Component*>(from);
        if (!sc || dynamic_cast<const Transform*>(sc)) continue;
        auto* dc = static_cast<Component*>(to);
        for (auto& f : sc->type_->fields()) f.copy(sc, dc, ctx);
    }
    copy->setName(original.name() + "(Clone)");
    // Move the copy out of the holder into its place, then wake it.
    auto owned = detach(copy);
    copy->parent_ = parent ? parent->gameObject() : nullptr;
    if (parent) {
        parent->gameObject()->children_.push_back(std::move(owned));
    } else {
        copy->scene_ = active_.get();
        active_->roots_.push_back(std::move(owned));
    }
    auto h = detach(holder);
    h.reset();
    propagateActive(copy, copy->parent_ ? copy->parent_->activeInHierarchy_ : true);
    return copy;
}

// A name with a slash is a path from a root: "/A/B" becomes "A/B", the root must be called A, and
// B is looked up below it. If that fails, further roots called A are tried. A name without a slash
// can match at any depth. Inactive objects are not found.
GameObject* World::find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        std::string p = nameOrPath[0] == '/' ? nameOrPath.substr(1) : nameOrPath;
        size_t slash = p.find('/');
        std::string first = p.substr(0, slash);
        for (Scene* s : {active_.get(), keepAlive_.get()})
            for (auto& r : s->roots_) {
                if (r->isDestroyed() || r->name() != first) continue;
                Transform* t = slash == std::string::npos ? r->transform() : r->transform()->find(p.substr(slash + 1));
                if (t && t->gameObject()->activeInHierarchy() && !t->gameObject()->isDestroyed()) return t->gameObject();
            }
        return nullptr;
    }
    GameObject* found = nullptr;
    forEachObject(
        [&](GameObject* g) {
            if (!found && g->activeInHierarchy() && !g->isDestroyed() && g->name() == nameOrPath) found = g;
        },
        false);
    return found;
}

GameObject* World::findWithTag(const std::string& tag) const {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    forEachObject(
        [&](GameObject* g) {
            if (g->activeInHierarchy() && !g->isDestroyed() && g->tag() == tag) out.push_back(g);
        },
        false);
    return out;
}

// fn must not add or remove objects, since the lists are being iterated. Code that runs callbacks
// on the objects collects them first, as activateScene does.
void World::forEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    for (Scene* s : {active_.get(), keepAlive_.get()}) {
        if (!s) continue;
        for (auto& r : s->roots_)
            r->forEachInTree([&](const GameObject* g) { fn(const_cast<GameObject*>(g)); }, includeInactive);
    }
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_)
        if (!r->isDestroyed()) out.push_back(r.get());
    return out;
}

}  // namespace engine
