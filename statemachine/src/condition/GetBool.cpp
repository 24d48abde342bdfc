/*
 * Passes when a boolean parameter holds the expected value.
 */
#include "statemachine/condition/GetBool.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void GetBool::describe(NodeInfo<GetBool>& t) {
    t.base<StateCondition>();
    t.field("parameter", &GetBool::parameter);
    t.field("equals", &GetBool::equals);
}

bool GetBool::Validate() {
    // An unset parameter gives false even when equals is false; it is not read as false.
    if (!parameter || !equals) return false;
    return parameter->Value() == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::GetBool)
