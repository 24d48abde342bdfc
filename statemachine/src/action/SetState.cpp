/*
 * Asks the given runner to switch to the state called _name; an unset _name is passed on as an
 * empty string.
 */
#include "statemachine/action/SetState.h"

#include "statemachine/NodeType.h"
#include "statemachine/StateMachineBehaviour.h"

namespace StateMachine::Action {

void SetState::describe(NodeInfo<SetState>& t) {
    t.base<RunnerAction>();
    t.field("_name", &SetState::_name);
}

void SetState::act(StateMachineBehaviour& runner) { runner.SetState(_name ? _name->Value() : std::string());  }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetState)
