/*
 * Compares two integer parameters using the chosen comparer, reading both on each check.
 */
#include "statemachine/condition/CompareInt.h"

#include "statemachine/NodeType.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Condition {

void CompareInt::describe(NodeInfo<CompareInt>& t) {
    t.base<StateCondition>();
    t.field("parameter", &CompareInt::parameter);
    t.field("comparer", &CompareInt::comparer);
    t.field("value", &CompareInt::value);
}

bool CompareInt::Validate() {
    // An unknown comparer or an unset parameter gives false, whatever the comparison would have
    // been, and compare is not called.
    if (!isKnownComparer(comparer) || !parameter || !value) return false;
    int a = parameter->Value();
    int b = value->Value();
    return compare(comparer, a, b);
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::CompareInt)
