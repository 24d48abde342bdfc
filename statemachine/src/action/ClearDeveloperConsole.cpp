/*
 * Completes on entry: OnEnter calls Finish and does nothing else, and no fields are registered on
 * top of StateAction.
 */
#include "statemachine/action/ClearDeveloperConsole.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void ClearDeveloperConsole::describe(NodeInfo<ClearDeveloperConsole>& t) {
    t.base<StateAction>();
}

void ClearDeveloperConsole::OnEnter() { Finish(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::ClearDeveloperConsole)
