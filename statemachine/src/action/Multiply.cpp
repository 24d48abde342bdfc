/*
 * Stores the product of vector and a. Both are read anew each time Act runs, so a change to either
 * shows in the next result.
 */
#include "statemachine/action/Multiply.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Multiply::describe(NodeInfo<Multiply>& t) {
    t.base<EveryFrameAction>();
    t.field("vector", &Multiply::vector);
    t.field("a", &Multiply::a);
    t.field("store", &Multiply::store);
}

void Multiply::Act() { writeTo(this->store, valueOf(vector) * valueOf(a)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Multiply)
