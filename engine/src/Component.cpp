/*
 * Connects components to their GameObject and runs the enable state, routines and delayed calls of
 * behaviours. Component mostly forwards to its object, and several calls tolerate having none.
 * Behaviour keeps a shared state per routine, while the World resumes and finishes routines and
 * holds the delayed calls. Stopping therefore marks the state first, and the coroutine frame is
 * destroyed only when it is not executing.
 */
#include "engine/Component.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

Component::~Component() = default;

void Component::describe(TypeInfo<Component>&) {}

void Behaviour::describe(TypeInfo<Behaviour>& t) { t.base<Component>(); }

Transform* Component::transform() const { return go_ ? go_->transform() : nullptr; }

const std::string& Component::name() const {
    // Gives the returned reference something lasting to point to when there is no object.
    static const std::string none;
    return go_ ? go_->name() : none;
}

World& Component::world() const { return go_->world(); }

bool Component::compareTag(std::string_view tag) const { return go_ && go_->compareTag(tag); }

void Component::sendMessage(std::string_view method, const Value& v, bool requireReceiver) const {
    if (go_) go_->sendMessage(method, v, requireReceiver);
}

bool Component::callMethod(std::string_view method, const Value& v) {
    // False here means destroyed or no such method; otherwise the result is the invoked method's
    // own.
    if (isDestroyed()) return false;
    MethodId id = findMethodId(method);
    const MethodEntry* m = id < 0 ? nullptr : type_->findMethod(id);
    if (!m) return false;
    detail::CallbackScope running(this);
    return m->invoke(this, v);
}

Behaviour::~Behaviour() {
    for (auto& s : routines_) {
        if (!s->finished) {
            s->stopped = true;
            s->owner = nullptr;
            // Destroying a coroutine that is executing is undefined, so a running one is only
            // marked stopped and loses its owner. For the rest, the cleared handle tells other
            // holders of the state that the frame is gone.
            if (!s->running && s->handle) {
                s->handle.destroy();
                s->handle = {};
                s->finished = true;
            }
        }
    }
}

void Behaviour::setEnabled(bool e) {
    if (enabled_ == e) return;
    // enabled_ records the wish, live_ whether the behaviour is actually switched on. On an
    // inactive object or before awake only the wish changes, and onEnable does not run here.
    enabled_ = e;
    GameObject* g = gameObject();
    if (!g || isDestroyed()) return;
    detail::CallbackScope running(this);
    if (e) {
        if (g->activeInHierarchy() && awoken() && !live_) {
            // Set before the callback, so an onEnable that calls setEnabled(false) finds live_
            // true and gets its onDisable at once.
            live_ = true;
            world().behaviourEnabled(this);
            onEnable();
        }
    } else if (live_) {
        live_ = false;
        world().behaviourDisabled(this);
        onDisable();
    }
}

RoutineHandle Behaviour::startRoutine(const std::string& name, Routine r) {
    // The frame belongs to this function from here on, so the refusal below must destroy it.
    auto h = r.release();
    if (!h) return {};
    GameObject* g = gameObject();
    if (!g || isDestroyed() || !g->activeInHierarchy()) {
        ELOG_ERROR("routine '{}' could not be started: object '{}' is inactive", name, g ? g->name() : "?");
        h.destroy();
        return {};
    }
    auto s = std::make_shared<detail::RoutineState>();
    s->handle = h;
    s->owner = this;
    s->name = name;
    h.promise().state = s;
    // Finished states linger until the next start, which is why counting and stopping check the
    // flags.
    std::erase_if(routines_, [](const auto& st) { return st->finished; });
    // Listed before the first resume, so the routine can already be found and stopped by name
    // while it runs.
    routines_.push_back(s);
    world().resumeRoutine(s);
    return RoutineHandle(s);
}

RoutineHandle Behaviour::startRoutine(const std::string& name) { return startRoutine(name, Value()); }

RoutineHandle Behaviour::startRoutine(const std::string& name, const Value& arg) {
    const RoutineEntry* e = type().findRoutine(name);
    if (!e) {
        ELOG_ERROR("routine '{}' is not declared by '{}' on '{}'", name, type().name, this->name());
        return {};
    }
    auto r = e->make(this, arg);
    if (!r) return {};
    return startRoutine(name, std::move(*r));
}

void Behaviour::stopState(const std::shared_ptr<detail::RoutineState>& s) {
    if (s->finished || s->stopped) return;
    s->stopped = true;
    // A routine that stops itself is still executing, so it only gets the mark; a suspended one is
    // finished right away.
    if (!s->running) world().finishRoutine(s);
}

void Behaviour::stopRoutine(const std::string& name) {
    // Finishing a routine can run code that starts another and changes routines_; the copy keeps
    // the loop and the states valid.
    auto copy = routines_;
    for (auto& s : copy)
        if (s->name == name) stopState(s);
}

void Behaviour::stopRoutine(const RoutineHandle& h) {
    // Handles of another behaviour's routines, or of none, are ignored.
    if (h.state() && h.state()->owner == this) stopState(h.state());
}

void Behaviour::stopAllRoutines() {
    auto copy = routines_;
    for (auto& s : copy) stopState(s);
}

size_t Behaviour::runningRoutines(const std::string& name) const {
    size_t n = 0;
    for (auto& s : routines_)
        if (!s->finished && !s->stopped && s->name == name) ++n;
    return n;
}

void Behaviour::invoke(const std::string& method, double delay) { world().addInvoke(this, method, delay, 0, false); }

void Behaviour::invokeRepeating(const std::string& method, double delay, double period) {
    world().addInvoke(this, method, delay, period, true);
}

// The World gets a pointer to the name; the overloads without a name pass null to cover every
// method.
void Behaviour::cancelInvoke(const std::string& method) { world().cancelInvokes(this, &method); }
void Behaviour::cancelInvoke() { world().cancelInvokes(this, nullptr); }
bool Behaviour::isInvoking(const std::string& method) const { return world().hasInvoke(this, &method); }
bool Behaviour::isInvoking() const { return world().hasInvoke(this, nullptr); }

}  // namespace engine

ENGINE_DESCRIBED(engine::Transform)
