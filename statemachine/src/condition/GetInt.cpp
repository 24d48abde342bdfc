/*
 * Compares an integer parameter with a value using the chosen comparer.
 */
#include "statemachine/condition/GetInt.h"

#include "statemachine/NodeType.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Condition {

void GetInt::describe(NodeInfo<GetInt>& t) {
    t.base<StateCondition>();
    t.field("parameter", &GetInt::parameter);
    t.field("comparer", &GetInt::comparer);
    t.field("value", &GetInt::value);
}

bool GetInt::Validate() {
    // The pointers are tested before they are dereferenced below, and an unknown comparer is
    // turned into a plain false.
    if (!isKnownComparer(comparer) || !parameter || !value) return false;
    int a = parameter->Value();
    int b = value->Value();
    return compare(comparer, a, b);
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::GetInt)
