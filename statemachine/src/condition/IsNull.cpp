/*
 * Tests whether an object parameter is empty and compares the answer with equals.
 */
#include "statemachine/condition/IsNull.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsNull::describe(NodeInfo<IsNull>& t) {
    t.base<StateCondition>();
    t.field("target", &IsNull::target);
    t.field("equals", &IsNull::equals);
}

bool IsNull::Validate() {
    if (!equals) return false;
    // An unset parameter and one holding no object both count as null.
    bool none = !target || !target->Value();
    return none == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsNull)
