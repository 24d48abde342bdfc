/*
 * Disables the state machine behind a runner, passing along whether it should be paused.
 */
#include "statemachine/action/DisableStateMachine.h"

#include "statemachine/NodeType.h"
#include "statemachine/StateMachineBehaviour.h"

namespace StateMachine::Action {

void DisableStateMachine::describe(NodeInfo<DisableStateMachine>& t) {
    t.base<RunnerAction>();
    t.field("pause", &DisableStateMachine::pause);
}

// A missing pause field counts as false, and the null test must precede Value().
void DisableStateMachine::act(StateMachineBehaviour& runner) { runner.DisableStateMachine(pause && pause->Value());  }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::DisableStateMachine)
