/*
 * Empties the list in place on entering the state, keeping the same list object rather than
 * storing a new one.
 */
#include "statemachine/action/list/Clear.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "ListElements.h"

namespace StateMachine::Action::List {

void Clear::describe(NodeInfo<Clear>& t) {
    t.base<StateAction>();
    t.field("list", &Clear::list);
}

void Clear::OnEnter() { listOf(list).clear(); }

}  // namespace StateMachine::Action::List

ENGINE_DESCRIBED(StateMachine::Action::List::Clear)
