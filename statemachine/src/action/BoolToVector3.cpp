/*
 * Picks one of two vectors from a boolean: Act reads value and writes trueVector or falseVector to
 * store.
 */
#include "statemachine/action/BoolToVector3.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void BoolToVector3::describe(NodeInfo<BoolToVector3>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &BoolToVector3::value);
    t.field("store", &BoolToVector3::store);
    t.field("trueVector", &BoolToVector3::trueVector);
    t.field("falseVector", &BoolToVector3::falseVector);
}

// The conditional evaluates just the chosen vector, so the other field is not read on that call.
void BoolToVector3::Act() { writeTo(this->store, valueOf(value) ? valueOf(trueVector) : valueOf(falseVector)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::BoolToVector3)
