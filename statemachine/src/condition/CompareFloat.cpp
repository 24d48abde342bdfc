/*
 * Compares two float parameters using the chosen comparer, reading both on each check.
 */
#include "statemachine/condition/CompareFloat.h"

#include "statemachine/NodeType.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Condition {

void CompareFloat::describe(NodeInfo<CompareFloat>& t) {
    t.base<StateCondition>();
    t.field("parameter", &CompareFloat::parameter);
    t.field("comparer", &CompareFloat::comparer);
    t.field("value", &CompareFloat::value);
}

bool CompareFloat::Validate() {
    // The comparer is checked before compare sees it, so an unknown one gives false, as does an
    // unset parameter on either side.
    if (!isKnownComparer(comparer) || !parameter || !value) return false;
    float a = parameter->Value();
    float b = value->Value();
    return compare(comparer, a, b);
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::CompareFloat)
