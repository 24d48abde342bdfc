/*
 * Tests whether an object has a component of a given kind and compares the answer with equals.
 */
#include "statemachine/condition/HasComponent.h"

#include "engine/GameObject.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void HasComponent::describe(NodeInfo<HasComponent>& t) {
    t.base<StateCondition>();
    t.field("gameObject", &HasComponent::gameObject);
    t.field("component", &HasComponent::component);
    t.field("equals", &HasComponent::equals);
}
void HasComponent::OnEnter() { requireObject(*this, gameObject.get(), "gameObject"); }

bool HasComponent::Validate() {
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    if (!g || !equals) return false;  // gone after entry: false
    // An unset component parameter counts as not having it, so that case passes when equals is
    // false, unlike a missing object.
    return (component && g->getComponent(component->Value()) != nullptr) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::HasComponent)
