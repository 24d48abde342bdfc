/*
 * Writes the sum of a and b to store; Act does one addition, and EveryFrameAction is the base it
 * plugs into.
 */
#include "statemachine/action/Add.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Add::describe(NodeInfo<Add>& t) {
    t.base<EveryFrameAction>();
    t.field("a", &Add::a);
    t.field("b", &Add::b);
    t.field("store", &Add::store);
}

void Add::Act() { writeTo(this->store, valueOf(a) + valueOf(b)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Add)
