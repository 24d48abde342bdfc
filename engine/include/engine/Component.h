#pragma once
// Components live on game objects. Behaviours add an enabled flag, the life-cycle hooks,
// routines and delayed calls.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "engine/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
namespace detail {
class CallbackScope;
}

class Component : public Object {
public:
    ~Component() override;
    using Description = TypeDesc;
    static void describe(TypeInfo<Component>& t);

    GameObject* gameObject() const { return go_; }
    Transform* transform() const;
    const std::string& name() const;
    const TypeDesc& type() const { return *type_; }
    World& world() const;
    bool compareTag(std::string_view tag) const;

    template <class T>
    T* getComponent() const;

    // Messages by name to this component's object (see GameObject).
    void sendMessage(std::string_view method, const Value& v = {}, bool requireReceiver = false) const;
    // Calls a method by name on this component only. False when it has none or the argument is wrong.
    bool callMethod(std::string_view method, const Value& v = {});

    // Life cycle, each optional.
    virtual void awake() {}
    virtual void onDestroy() {}
    virtual void onLevelWasLoaded(int /*index*/) {}

    uint64_t sequence() const { return seq_; }
    bool awoken() const { return awoken_; }

private:
    friend class GameObject;
    friend class World;
    friend class detail::CallbackScope;
    GameObject* go_ = nullptr;
    const TypeDesc* type_ = nullptr;
    uint64_t seq_ = 0;
    bool awoken_ = false;
    int callbacksRunning_ = 0;  // its callbacks on the stack now
};

namespace detail {

// Marks a callback of a component as running. Meanwhile an immediate destroy of its object (or of
// anything above it) waits for the end of the frame, so the component outlives the call.
class CallbackScope {
public:
    explicit CallbackScope(Component* c) : c_(c) {
        if (c_) ++c_->callbacksRunning_;
    }
    ~CallbackScope() {
        if (c_) --c_->callbacksRunning_;
    }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    Component* c_;
};

}  // namespace detail

class Behaviour : public Component {
public:
    ~Behaviour() override;
    static void describe(TypeInfo<Behaviour>& t);

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    // Active in the hierarchy and enabled (onEnable has run and onDisable has not).
    bool isActiveAndEnabled() const { return live_; }
    bool started() const { return started_; }

    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}
    // Physics callbacks, from the fixed step.
    virtual void onTriggerEnter(Collider*) {}
    virtual void onTriggerStay(Collider*) {}
    virtual void onTriggerExit(Collider*) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}

    // Routines. A routine runs at once up to its first wait. Starting on an inactive object
    // is a logged error and returns an empty handle.
    RoutineHandle startRoutine(const std::string& name, Routine r);
    RoutineHandle startRoutine(Routine r) { return startRoutine(std::string(), std::move(r)); }
    // By name from the class's routine table (the most derived class's routine of that name).
    RoutineHandle startRoutine(const std::string& name);
    RoutineHandle startRoutine(const std::string& name, const Value& arg);
    // Stops every instance of that name running now, the caller included at its next wait.
    void stopRoutine(const std::string& name);
    void stopRoutine(const RoutineHandle& h);
    void stopAllRoutines();
    size_t runningRoutines(const std::string& name) const;

    // Delayed calls by method name, on scaled time.
    void invoke(const std::string& method, double delay);
    void invokeRepeating(const std::string& method, double delay, double period);
    void cancelInvoke(const std::string& method);
    void cancelInvoke();
    bool isInvoking(const std::string& method) const;
    bool isInvoking() const;

private:
    friend class World;
    friend class GameObject;
    void stopState(const std::shared_ptr<detail::RoutineState>& s);
    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
    bool inUpdateList_ = false;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

}  // namespace engine
