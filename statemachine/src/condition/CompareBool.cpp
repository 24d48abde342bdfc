/*
 * Passes when two boolean parameters hold the same value.
 */
#include "statemachine/condition/CompareBool.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void CompareBool::describe(NodeInfo<CompareBool>& t) {
    t.base<StateCondition>();
    t.field("parameter", &CompareBool::parameter);
    t.field("equals", &CompareBool::equals);
}

bool CompareBool::Validate() {
    // Either one unset gives false, so two missing parameters do not count as equal.
    if (!parameter || !equals) return false;
    return parameter->Value() == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::CompareBool)
