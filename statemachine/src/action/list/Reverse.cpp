/*
 * Reverses a list in place on entry, so other holders of the same list see the new order; an empty
 * or one-element list stays as it is.
 */
#include "statemachine/action/list/Reverse.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "ListElements.h"

#include <algorithm>

namespace StateMachine::Action::List {

void Reverse::describe(NodeInfo<Reverse>& t) {
    t.base<StateAction>();
    t.field("list", &Reverse::list);
}

void Reverse::OnEnter() {
    ValueList& l = listOf(list);
    std::reverse(l.begin(), l.end());
}

}  // namespace StateMachine::Action::List

ENGINE_DESCRIBED(StateMachine::Action::List::Reverse)
