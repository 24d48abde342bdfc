/*
 * Appends one element to a list on entering the state, taking its value from the add field that
 * type selects.
 */
#include "statemachine/action/list/Add.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"
#include "ListElements.h"

namespace StateMachine::Action::List {

void Add::describe(NodeInfo<Add>& t) {
    t.base<StateAction>();
    t.field("list", &Add::list);
    t.field("type", &Add::type);
    t.field("addInt", &Add::addInt);
    t.field("addFloat", &Add::addFloat);
    t.field("addString", &Add::addString);
    t.field("addObject", &Add::addObject);
    t.field("addVector2", &Add::addVector2);
    t.field("addVector3", &Add::addVector3);
    t.field("addBool", &Add::addBool);
    t.field("addColor", &Add::addColor);
}

void Add::OnEnter() {
    // The fields are passed by position, so their order must match ElementFields. If readElement
    // yields nothing, the list is untouched.
    if (auto e = readElement(type, ElementFields{addInt, addFloat, addString, addObject, addVector2, addVector3, addBool, addColor})) listOf(list).push_back(std::move(*e));
}

}  // namespace StateMachine::Action::List

ENGINE_DESCRIBED(StateMachine::Action::List::Add)
