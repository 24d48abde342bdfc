#pragma once
// A named object in a scene: tag, layer, active flag, a Transform and an ordered list of
// components. Owns its children.
#include "engine/Component.h"
#include "engine/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class Transform;
class World;

class GameObject : public Object {
public:
    ~GameObject() override;

    // Creates an object as a root of the active scene (or under `parent`).
    static GameObject* create(const std::string& name, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    // Unknown tags are a logged error and leave the tag as it was.
    void setTag(const std::string& t);
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l < 0 || l > 31 ? 0 : l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool a);

    Transform* transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    World& world() const { return *world_; }
    bool keptAlive() const;

    // Components. addComponent runs the new component's create and enable callbacks at once
    // when the object is active.
    template <class T>
    T* addComponent() {
        detail::requireDescription<T>();
        auto c = std::make_unique<T>();
        T* raw = c.get();
        attach(std::move(c), &typeOf<T>());
        return raw;
    }
    Component* addComponent(const TypeDesc& type);
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (auto* p = dynamic_cast<T*>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->isDestroyed())
                if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (g->activeInHierarchy_)
                if (auto* p = g->getComponent<T>()) return p;
        return nullptr;
    }
    Component* getComponent(const std::string& typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Messages by name. Inactive objects receive nothing; disabled components do.
    // Returns the number of components that handled the message.
    int sendMessage(std::string_view method, const Value& v = {}, bool requireReceiver = false);
    int sendMessage(MethodId id, const Value& v = {}, bool requireReceiver = false);
    int broadcastMessage(std::string_view method, const Value& v = {}, bool requireReceiver = false);
    int sendMessageUpwards(std::string_view method, const Value& v = {}, bool requireReceiver = false);

    // Scene queries: first active object of that name (or "a/b" path from a root), in scene order.
    static GameObject* find(const std::string& nameOrPath);
    static GameObject* findWithTag(const std::string& tag);
    static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);
    template <class T>
    static T* findObjectOfType();
    template <class T>
    static std::vector<T*> findObjectsOfType();

    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    GameObject(World& w, std::string name);
    void attach(std::unique_ptr<Component> c, const TypeDesc* t);
    int deliver(MethodId id, const Value& v);
    template <class F>
    void forEachInTree(F&& f, bool includeInactive) const;

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;       // a tree being built: no callbacks until it is woken
    bool destroyQueued_ = false;
    bool tearingDown_ = false;   // its disable and destroy callbacks have begun
    Scene* scene_ = nullptr;     // set on roots
    GameObject* parent_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

template <class F>
void GameObject::forEachInTree(F&& f, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    f(this);
    for (auto& c : children_) c->forEachInTree(f, includeInactive);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    forEachInTree(
        [&](const GameObject* g) {
            if (!found) found = g->getComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    forEachInTree(
        [&](const GameObject* g) {
            for (auto* c : g->getComponents<T>()) out.push_back(c);
        },
        includeInactive);
    return out;
}

template <class T>
T* Component::getComponent() const {
    return go_->getComponent<T>();
}

}  // namespace engine
