/*
 * Turns a bool into one of two 2D vectors and writes it to store.
 */
#include "statemachine/action/BoolToVector2.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void BoolToVector2::describe(NodeInfo<BoolToVector2>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &BoolToVector2::value);
    t.field("store", &BoolToVector2::store);
    t.field("trueVector", &BoolToVector2::trueVector);
    t.field("falseVector", &BoolToVector2::falseVector);
}

// The chosen vector is stored whole, with no mixing of components: x and y come from the same
// field.
void BoolToVector2::Act() { writeTo(this->store, valueOf(value) ? valueOf(trueVector) : valueOf(falseVector)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::BoolToVector2)
