/*
 * Compares an object's activeSelf flag with an expected value, resolving the object anew on each
 * check.
 */
#include "statemachine/condition/IsActive.h"

#include "engine/GameObject.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsActive::describe(NodeInfo<IsActive>& t) {
    t.base<StateCondition>();
    t.field("target", &IsActive::target);
    t.field("equals", &IsActive::equals);
}
void IsActive::OnEnter() { requireObject(*this, target.get(), "target"); }

bool IsActive::Validate() {
    engine::GameObject* g = sceneObjectOf(target.get());
    // A missing object is not treated as inactive, so it fails even when equals is false.
    if (!g || !equals) return false;  // gone after entry: false
    return (g->activeSelf()) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsActive)
