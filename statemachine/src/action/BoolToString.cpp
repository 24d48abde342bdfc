/*
 * Turns a bool into one of two strings and writes it to store.
 */
#include "statemachine/action/BoolToString.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void BoolToString::describe(NodeInfo<BoolToString>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &BoolToString::value);
    t.field("store", &BoolToString::store);
    t.field("trueString", &BoolToString::trueString);
    t.field("falseString", &BoolToString::falseString);
}

// The text comes from the fields, not from the bool: with trueString "open", true stores "open".
void BoolToString::Act() { writeTo(this->store, valueOf(value) ? valueOf(trueString) : valueOf(falseString)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::BoolToString)
