/*
 * Evaluates both operands afresh on each Act and stores a minus b, so the order of the two fields
 * matters to the sign.
 */
#include "statemachine/action/Subtract.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Subtract::describe(NodeInfo<Subtract>& t) {
    t.base<EveryFrameAction>();
    t.field("a", &Subtract::a);
    t.field("b", &Subtract::b);
    t.field("store", &Subtract::store);
}

void Subtract::Act() { writeTo(this->store, valueOf(a) - valueOf(b)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Subtract)
