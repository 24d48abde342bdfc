/*
 * Enables the state machine of the runner passed to act; unlike DisableStateMachine, it has no
 * pause option and registers no fields.
 */
#include "statemachine/action/EnableStateMachine.h"

#include "statemachine/NodeType.h"
#include "statemachine/StateMachineBehaviour.h"

namespace StateMachine::Action {

void EnableStateMachine::describe(NodeInfo<EnableStateMachine>& t) {
    t.base<RunnerAction>();

}

void EnableStateMachine::act(StateMachineBehaviour& runner) { runner.EnableStateMachine();  }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::EnableStateMachine)
