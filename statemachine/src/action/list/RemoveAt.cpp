/*
 * Removes the element at a given index on entry, closing the gap it leaves.
 */
#include "statemachine/action/list/RemoveAt.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "ListElements.h"

namespace StateMachine::Action::List {

void RemoveAt::describe(NodeInfo<RemoveAt>& t) {
    t.base<StateAction>();
    t.field("list", &RemoveAt::list);
    t.field("index", &RemoveAt::index);
}

void RemoveAt::OnEnter() {
    ValueList& l = listOf(list);
    const int i = valueOf(index);
    // The end position is refused here, because erase needs an existing element; an empty list
    // therefore has no valid index.
    if (!positionInList(*this, i, l.size(), false)) return;
    l.erase(l.begin() + i);
}

}  // namespace StateMachine::Action::List

ENGINE_DESCRIBED(StateMachine::Action::List::RemoveAt)
