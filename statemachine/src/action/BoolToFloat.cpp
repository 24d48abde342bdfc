/*
 * Turns a bool into one of two floats and writes it to store.
 */
#include "statemachine/action/BoolToFloat.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void BoolToFloat::describe(NodeInfo<BoolToFloat>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &BoolToFloat::value);
    t.field("store", &BoolToFloat::store);
    t.field("trueFloat", &BoolToFloat::trueFloat);
    t.field("falseFloat", &BoolToFloat::falseFloat);
}

// Both results are free to set: with trueFloat 1.5 and falseFloat 0.5, true stores 1.5.
void BoolToFloat::Act() { writeTo(this->store, valueOf(value) ? valueOf(trueFloat) : valueOf(falseFloat)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::BoolToFloat)
