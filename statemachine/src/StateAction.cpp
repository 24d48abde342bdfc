/*
 * Keeps the machine an action belongs to and binds the action's parameters to it; DeleteAction
 * drops those parameters again.
 */
#include "statemachine/StateAction.h"

#include "statemachine/NodeType.h"
#include "engine/Describe.h"

namespace StateMachine {

void StateAction::describe(NodeInfo<StateAction>&) {}

void StateAction::Initialize(StateMachine* machine) {
    stateMachine = machine;
    bindParameters(machine);
}

void StateAction::DeleteAction() { deleteParameters(); }

}  // namespace StateMachine
