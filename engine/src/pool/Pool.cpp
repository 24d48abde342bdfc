/*
 * Lends out copies of template objects and takes them back for reuse. A copy is listed in out_
 * while in use and in idle_, under its template's name, once despawned; spawn takes an idle copy
 * before it builds one. Despawns with a delay wait in pending_ until update finds them due. An
 * enabled pool is also entered in a registry belonging to the world, where find looks it up by
 * name.
 */
#include "engine/pool/Pool.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/Describe.h"

#include <algorithm>

namespace engine::pool {

namespace {

// Holds references rather than owning the pools, so find treats a destroyed pool as missing.
struct PoolRegistry {
    explicit PoolRegistry(World&) {}
    std::map<std::string, Ref<Pool>> pools;
};

std::string lastPart(const std::string& p) {
    auto s = p.find_last_of('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

}  // namespace

void Pool::describe(TypeInfo<Pool>& t) {
    t.base<Behaviour>();
    t.field("poolName", &Pool::poolName_);
    t.field("templates", &Pool::templates_);
    t.field("sources", &Pool::sources_);
}

Pool* Pool::find(World& w, const std::string& name, bool logMissing) {
    auto& reg = w.service<PoolRegistry>();
    auto it = reg.pools.find(name);
    if (it != reg.pools.end() && it->second) return it->second.get();
    if (logMissing) ELOG_ERROR("no object pool named '{}'", name);
    return nullptr;
}

void Pool::setPoolName(const std::string& n) {
    bool wasRegistered = registered_;
    // The old entry must go before the name changes, because onDisable looks it up by poolName_.
    if (wasRegistered) onDisable();
    poolName_ = n;
    if (wasRegistered) onEnable();
}

void Pool::onEnable() {
    if (poolName_.empty()) poolName_ = gameObject()->name();
    auto& reg = world().service<PoolRegistry>();
    auto& slot = reg.pools[poolName_];
    if (slot && slot.get() != this) ELOG_WARN("a second object pool named '{}' replaces the first", poolName_);
    slot = Ref<Pool>(this);
    registered_ = true;
    registerSources();
}

void Pool::onDisable() {
    auto& reg = world().service<PoolRegistry>();
    auto it = reg.pools.find(poolName_);
    // A second pool of the same name may have taken the entry over; that one must stay.
    if (it != reg.pools.end() && it->second.get() == this) reg.pools.erase(it);
    registered_ = false;
}

// Sources come second, so an object replaces a template path of the same name. A path such as
// "fx/Spark" is filed under "Spark".
void Pool::registerSources() {
    for (auto& p : templates_)
        if (!p.path.empty()) byName_[lastPart(p.path)] = Source{p.path, {}};
    for (auto& s : sources_)
        if (s) byName_[s->name()] = Source{{}, s};
}

void Pool::addTemplate(const std::string& resourcePath) { byName_[lastPart(resourcePath)] = Source{resourcePath, {}}; }

void Pool::addTemplate(GameObject* source) {
    if (source) byName_[source->name()] = Source{{}, Ref<GameObject>(source)};
}

bool Pool::hasTemplate(const std::string& name) const { return byName_.count(name) > 0; }

// Made on first need, and again if the earlier holder has been destroyed.
GameObject* Pool::staging() {
    if (!staging_) {
        GameObject* s = world().createObject("(spawning)", transform());
        s->setActive(false);
        staging_ = Ref<GameObject>(s);
    }
    return staging_.get();
}

GameObject* Pool::makeCopy(const std::string& name, const Source& src) {
    // Built under an inactive holder, so its callbacks wait until it is placed.
    Transform* holder = staging()->transform();
    GameObject* copy = nullptr;
    if (src.object) {
        copy = world().instantiate(*src.object, holder);
    } else {
        auto t = world().resources().loadTemplate(src.path);
        if (!t) {
            ELOG_ERROR("object pool '{}': template '{}' not found", poolName_, src.path);
            return nullptr;
        }
        copy = world().instantiate(*t, holder);
    }
    if (!copy) return nullptr;
    copy->setName(name);
    // The tag remembers the template name, so a copy renamed while in use still returns to the
    // right idle list.
    auto* tag = copy->addComponent<Pooled>();
    tag->pool_ = Ref<Pool>(this);
    tag->templateName_ = name;
    return copy;
}

Transform* Pool::spawn(const std::string& name, std::optional<Vec3> position, std::optional<Quat> rotation,
                       Transform* parent) {
    auto src = byName_.find(name);
    if (src == byName_.end()) {
        ELOG_ERROR("object pool '{}' has no template '{}'", poolName_, name);
        return nullptr;
    }
    GameObject* copy = nullptr;
    auto& idle = idle_[name];
    // Takes the copy that has been idle longest and drops references to destroyed ones on the way:
    // from [destroyed, A, B] it takes A and leaves [B].
    while (!idle.empty() && !copy) {
        copy = idle.front().get();
        idle.erase(idle.begin());
    }
    Transform* t = nullptr;
    if (copy) {
        // A reused copy starts from the template's own pose again.
        t = copy->transform();
        const Pose& pose = poses_[name];
        t->setLocalPosition(pose.position);
        t->setLocalRotation(pose.rotation);
        t->setLocalScale(pose.scale);
    } else {
        copy = makeCopy(name, src->second);
        if (!copy) return nullptr;
        t = copy->transform();
        // Recorded before the copy is moved to its parent or position, so it is the pose the
        // template gave it. Later reuses start from it.
        poses_[name] = Pose{t->localPosition(), t->localRotation(), t->localScale()};
    }
    // Switched off while it moves, so the enable callbacks run once it is placed.
    copy->setActive(false);
    t->setParent(parent ? parent : transform(), false);
    // Applied after the change of parent, so that the requested values hold under the new one.
    if (position) t->setPosition(*position);
    if (rotation) t->setRotation(*rotation);
    // The running number tells this use of the copy from earlier and later ones, which delayed
    // despawns rely on.
    out_.emplace_back(Ref<GameObject>(copy), ++spawnCounter_);
    // Comes last, so an enable callback that asks isSpawned or calls despawn already finds the
    // copy in out_.
    copy->setActive(true);
    return t;
}

bool Pool::isSpawned(const Transform* copy) const {
    if (!copy) return false;
    return std::any_of(out_.begin(), out_.end(), [&](auto& e) { return e.first.get() == copy->gameObject(); });
}

std::vector<Transform*> Pool::spawned() const {
    std::vector<Transform*> v;
    for (auto& e : out_)
        if (e.first) v.push_back(e.first->transform());
    return v;
}

// Counts live copies only, as the list may still hold references to destroyed ones.
int Pool::despawnedCount(const std::string& name) const {
    auto it = idle_.find(name);
    if (it == idle_.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](auto& r) { return bool(r); }));
}

// A copy that is not out is ignored, so despawning twice cannot put it in the idle list twice.
void Pool::despawn(Transform* copy, double delay) {
    if (!copy) return;
    auto it = std::find_if(out_.begin(), out_.end(), [&](auto& e) { return e.first.get() == copy->gameObject(); });
    if (it == out_.end()) {
        ELOG_DEBUG("object pool '{}': '{}' is not out; despawn ignored", poolName_, copy->name());
        return;
    }
    if (delay > 0) {
        // The copy stays out and active until then: at time 5 with a delay of 2 it is due at 7.
        pending_.push_back({it->first, it->second, world().clock().time() + delay});
        return;
    }
    GameObject* g = copy->gameObject();
    // Removed before it is switched off, so a disable callback that calls despawn again finds
    // nothing to do.
    out_.erase(it);
    g->setActive(false);
    copy->setParent(transform(), false);
    auto* tag = g->getComponent<Pooled>();
    idle_[tag ? tag->templateName_ : g->name()].emplace_back(g);
}

void Pool::despawnAll() {
    // Works from a snapshot, because each despawn erases from out_.
    auto now = spawned();
    for (Transform* t : now) despawn(t);
}

void Pool::update() {
    std::erase_if(out_, [](auto& e) { return !e.first; });  // copies destroyed by others
    if (pending_.empty()) return;
    double now = world().clock().time();
    // Due entries are moved out first, since callbacks run by despawn may add to pending_ while
    // the loop below is running.
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.due > now + 1e-9) return false;
        due.push_back(p);
        return true;
    });
    for (auto& p : due) {
        if (!p.copy) continue;
        // Only the spawn it was asked for: a copy despawned and spawned again meanwhile stays.
        auto it = std::find_if(out_.begin(), out_.end(), [&](auto& e) { return e.first.get() == p.copy.get(); });
        // If spawn 4 was returned early and the same copy went out again as spawn 7, the entry for
        // 4 no longer matches and is dropped.
        if (it != out_.end() && it->second == p.spawnNumber) despawn(p.copy->transform());
    }
}

void Pooled::describe(TypeInfo<Pooled>& t) {
    t.base<Behaviour>();
    t.method("despawn", &Pooled::despawn);
}

// Without a live pool this does nothing, and the copy stays as it is.
void Pooled::despawn() {
    if (pool_) pool_->despawn(transform());
}

}  // namespace engine::pool

ENGINE_DESCRIBED(engine::pool::Pool)
ENGINE_DESCRIBED(engine::pool::Pooled)
