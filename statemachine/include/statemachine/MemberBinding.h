#pragma once
// A component class and one of its described fields found by name once, the way parameter
// bindings resolve once per graph copy; later steps only find the component on the object (kept
// while it lives on that object).
#include "engine/Object.h"

#include <string>

namespace engine {
class Component;
class GameObject;
class TypeDesc;
template <class Root>
struct BasicFieldDesc;
using FieldDesc = BasicFieldDesc<Component>;
}  // namespace engine

namespace StateMachine {

class MemberBinding {
public:
    // Resolves at the first call only; false while the class or the field is unknown.
    bool resolve(const std::string& component, const std::string& member);
    // The object's component of the resolved class, none without one.
    engine::Component* componentOn(engine::GameObject& g);
    const engine::FieldDesc* field() const { return field_; }

private:
    bool tried_ = false;
    const engine::TypeDesc* type_ = nullptr;
    const engine::FieldDesc* field_ = nullptr;
    engine::Ref<engine::Component> component_;
};

}  // namespace StateMachine
