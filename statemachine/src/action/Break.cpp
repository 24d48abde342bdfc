/*
 * Calls Finish directly from OnEnter, with no fields and no other work of its own.
 */
#include "statemachine/action/Break.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void Break::describe(NodeInfo<Break>& t) {
    t.base<StateAction>();
}

void Break::OnEnter() { Finish(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Break)
