/*
 * Keeps the machine a condition belongs to and binds the condition's parameters to it;
 * DeleteConditon drops those parameters again.
 */
#include "statemachine/StateCondition.h"

#include "statemachine/NodeType.h"
#include "engine/Describe.h"

namespace StateMachine {

void StateCondition::describe(NodeInfo<StateCondition>&) {}

void StateCondition::Initialize(StateMachine* machine) {
    stateMachine = machine;
    bindParameters(machine);
}

void StateCondition::DeleteConditon() { deleteParameters(); }

}  // namespace StateMachine
