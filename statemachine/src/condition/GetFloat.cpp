/*
 * Compares a float parameter with a value using the chosen comparer.
 */
#include "statemachine/condition/GetFloat.h"

#include "statemachine/NodeType.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Condition {

void GetFloat::describe(NodeInfo<GetFloat>& t) {
    t.base<StateCondition>();
    t.field("parameter", &GetFloat::parameter);
    t.field("comparer", &GetFloat::comparer);
    t.field("value", &GetFloat::value);
}

bool GetFloat::Validate() {
    // All three inputs must be usable before anything is read: an unknown comparer, parameter
    // unset or value unset gives false.
    if (!isKnownComparer(comparer) || !parameter || !value) return false;
    float a = parameter->Value();
    float b = value->Value();
    return compare(comparer, a, b);
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::GetFloat)
