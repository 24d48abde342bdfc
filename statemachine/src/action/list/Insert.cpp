/*
 * Inserts one typed value into a list on entry, moving later elements up by one. The value is read
 * first, so a type outside the known kinds leaves the list untouched.
 */
#include "statemachine/action/list/Insert.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "ListElements.h"

namespace StateMachine::Action::List {

void Insert::describe(NodeInfo<Insert>& t) {
    t.base<StateAction>();
    t.field("list", &Insert::list);
    t.field("index", &Insert::index);
    t.field("type", &Insert::type);
    t.field("addInt", &Insert::addInt);
    t.field("addFloat", &Insert::addFloat);
    t.field("addString", &Insert::addString);
    t.field("addObject", &Insert::addObject);
    t.field("addVector2", &Insert::addVector2);
    t.field("addVector3", &Insert::addVector3);
    t.field("addBool", &Insert::addBool);
    t.field("addColor", &Insert::addColor);
}

void Insert::OnEnter() {
    auto e = readElement(type, ElementFields{addInt, addFloat, addString, addObject, addVector2, addVector3, addBool, addColor});
    if (!e) return;
    ValueList& l = listOf(list);
    const int i = valueOf(index);
    // The end position is allowed here: with 3 elements, index 3 appends, while 4 or -1 only
    // warns.
    if (!positionInList(*this, i, l.size(), true)) return;
    l.insert(l.begin() + i, std::move(*e));
}

}  // namespace StateMachine::Action::List

ENGINE_DESCRIBED(StateMachine::Action::List::Insert)
