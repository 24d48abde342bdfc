#include "statemachine/StateAction.h"

namespace StateMachine {

void StateAction::Initialize(StateMachine* machine) {
    stateMachine = machine;
    bindParameters(machine);
}

void StateAction::DeleteAction() { deleteParameters(); }

}  // namespace StateMachine
