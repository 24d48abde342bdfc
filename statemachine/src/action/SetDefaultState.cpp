/*
 * Calls SetDefaultState on the runner that RunnerAction selected; choosing the runner and checking
 * enabled are left to that base.
 */
#include "statemachine/action/SetDefaultState.h"

#include "statemachine/NodeType.h"
#include "statemachine/StateMachineBehaviour.h"

namespace StateMachine::Action {

void SetDefaultState::describe(NodeInfo<SetDefaultState>& t) {
    t.base<RunnerAction>();

}

void SetDefaultState::act(StateMachineBehaviour& runner) { runner.SetDefaultState();  }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetDefaultState)
