/*
 * Implements objects that own their components and children, and delivers messages to component
 * methods looked up by id. Components are created through a type's factory and woken on attachment
 * if the object is active in the hierarchy. The message functions differ in which objects they
 * visit, but all end in deliver(), which calls the handlers and counts them. Handlers may destroy
 * or deactivate objects, so state is tested again after callbacks rather than assumed.
 */
#include "engine/GameObject.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/Describe.h"

namespace engine {

GameObject::GameObject(World& w, std::string name) : world_(&w), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then components in reverse order.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::create(const std::string& name, Transform* parent) {
    return World::current().createObject(name, parent);
}

void GameObject::setTag(const std::string& t) {
    if (!world_->tags().isTag(t)) {
        ELOG_ERROR("tag '{}' is not defined (object '{}')", t, name_);
        return;
    }
    tag_ = t;
}

// Only the root's scene_ is consulted, so a child's own field has no say in the answer.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

bool GameObject::keptAlive() const { return scene() == &world_->keepAliveScene(); }

void GameObject::setActive(bool a) {
    if (activeSelf_ == a) return;
    activeSelf_ = a;
    // An object without a parent is treated as having an active one, so its own flag decides.
    world_->propagateActive(this, parent_ ? parent_->activeInHierarchy_ : true);
}

// The back pointer, type and sequence number are set and the component is stored before awake()
// runs, so awake() can already use its object and be found through getComponent. On an inactive
// object no callback runs here and awoken_ is not set.
void GameObject::attach(std::unique_ptr<Component> c, const TypeDesc* t) {
    Component* raw = c.get();
    raw->go_ = this;
    raw->type_ = t;
    raw->seq_ = world_->nextSequence();
    components_.push_back(std::move(c));
    if (activeInHierarchy_) {
        detail::CallbackScope running(raw);
        raw->awoken_ = true;
        raw->awake();
        // The conditions are read after awake(), which may itself have disabled or destroyed the
        // component or deactivated the object; onEnable() is then skipped.
        if (auto* b = dynamic_cast<Behaviour*>(raw); b && b->enabled_ && !b->isDestroyed() && activeInHierarchy_) {
            b->live_ = true;
            world_->behaviourEnabled(b);
            b->onEnable();
        }
    }
}

Component* GameObject::addComponent(const TypeDesc& type) {
    if (!type.factory) {
        ELOG_ERROR("component type '{}' cannot be created", type.name);
        return nullptr;
    }
    auto c = type.factory();
    Component* raw = c.get();
    attach(std::move(c), &type);
    return raw;
}

Component* GameObject::getComponent(const std::string& typeName) const {
    const TypeDesc* t = TypeRegistry::instance().find(typeName);
    if (!t) return nullptr;
    // The first match in order of attachment wins. A component whose type derives from the one
    // asked for also matches, and destroyed ones are passed over.
    for (auto& c : components_)
        if (!c->isDestroyed() && c->type().isA(t)) return c.get();
    return nullptr;
}

int GameObject::deliver(MethodId id, const Value& v) {
    int handled = 0;
    // Components added by a handler are not called for this message.
    size_t n = components_.size();
    // The count is fixed beforehand to leave out additions, while the second bound guards against
    // a list that has shrunk during a handler.
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->isDestroyed()) continue;
        const MethodEntry* m = c->type_->findMethod(id);
        if (!m) continue;
        detail::CallbackScope running(c);
        m->invoke(c, v);  // a wrong argument is logged by the handler; it still counts as a receiver
        ++handled;
        // A handler that deactivates or destroys the object ends delivery, so later components do
        // not get the message.
        if (!activeInHierarchy_ || isDestroyed()) break;
    }
    return handled;
}

int GameObject::sendMessage(std::string_view method, const Value& v, bool requireReceiver) {
    MethodId id = findMethodId(method);
    // requireReceiver is passed as false so that the error is logged once, below, where the method
    // name is known. A negative id means no such method is known, which counts as no receiver.
    int n = id >= 0 ? sendMessage(id, v, false) : 0;
    if (n == 0 && requireReceiver)
        ELOG_ERROR("message '{}' on '{}' has no receiver", method, name_);
    return n;
}

int GameObject::sendMessage(MethodId id, const Value& v, bool requireReceiver) {
    if (isDestroyed() || !activeInHierarchy_) {
        if (requireReceiver) ELOG_ERROR("message on inactive object '{}' has no receiver", name_);
        return 0;
    }
    int n = deliver(id, v);
    if (n == 0 && requireReceiver) ELOG_ERROR("message on '{}' has no receiver", name_);
    return n;
}

int GameObject::broadcastMessage(std::string_view method, const Value& v, bool requireReceiver) {
    MethodId id = findMethodId(method);
    int n = 0;
    if (id >= 0 && activeInHierarchy_) {
        // The tree is gathered before any handler runs, because handlers may reshape it. Each
        // reference and its active state are tested again just before delivery.
        std::vector<Ref<GameObject>> tree;
        forEachInTree([&](const GameObject* g) { tree.emplace_back(const_cast<GameObject*>(g)); }, false);
        for (auto& r : tree)
            if (r && r->activeInHierarchy_) n += r->deliver(id, v);
    }
    if (n == 0 && requireReceiver) ELOG_ERROR("broadcast '{}' from '{}' has no receiver", method, name_);
    return n;
}

int GameObject::sendMessageUpwards(std::string_view method, const Value& v, bool requireReceiver) {
    MethodId id = findMethodId(method);
    int n = 0;
    if (id >= 0) {
        std::vector<Ref<GameObject>> chain;
        // The chain starts with this object and is fixed before delivery, so reparenting by a
        // handler does not change who is visited. Inactive objects are skipped without stopping
        // the climb, so an active ancestor can still receive the message.
        for (GameObject* g = this; g; g = g->parent_) chain.emplace_back(g);
        for (auto& r : chain)
            if (r && r->activeInHierarchy_) n += r->deliver(id, v);
    }
    if (n == 0 && requireReceiver) ELOG_ERROR("message '{}' upwards from '{}' has no receiver", method, name_);
    return n;
}

GameObject* GameObject::find(const std::string& nameOrPath) { return World::current().find(nameOrPath); }

GameObject* GameObject::findWithTag(const std::string& tag) { return World::current().findWithTag(tag); }

std::vector<GameObject*> GameObject::findGameObjectsWithTag(const std::string& tag) {
    return World::current().findAllWithTag(tag);
}

}  // namespace engine
