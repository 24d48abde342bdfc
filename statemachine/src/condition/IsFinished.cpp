/*
 * Passes on each check, with no state or input of its own.
 */
#include "statemachine/condition/IsFinished.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsFinished::describe(NodeInfo<IsFinished>& t) {
    t.base<StateCondition>();

}

bool IsFinished::Validate() {
    return true;
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsFinished)
