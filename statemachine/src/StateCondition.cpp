#include "statemachine/StateCondition.h"

namespace StateMachine {

void StateCondition::Initialize(StateMachine* machine) {
    stateMachine = machine;
    bindParameters(machine);
}

void StateCondition::DeleteConditon() { deleteParameters(); }

}  // namespace StateMachine
