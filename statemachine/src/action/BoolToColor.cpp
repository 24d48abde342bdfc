/*
 * Turns a bool into one of two colors and writes it to store.
 */
#include "statemachine/action/BoolToColor.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void BoolToColor::describe(NodeInfo<BoolToColor>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &BoolToColor::value);
    t.field("store", &BoolToColor::store);
    t.field("trueColor", &BoolToColor::trueColor);
    t.field("falseColor", &BoolToColor::falseColor);
}

// Only the chosen color is read: while value is true, falseColor is not looked up.
void BoolToColor::Act() { writeTo(this->store, valueOf(value) ? valueOf(trueColor) : valueOf(falseColor)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::BoolToColor)
