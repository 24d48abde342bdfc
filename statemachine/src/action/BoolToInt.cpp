/*
 * Turns a bool into one of two ints and writes it to store.
 */
#include "statemachine/action/BoolToInt.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void BoolToInt::describe(NodeInfo<BoolToInt>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &BoolToInt::value);
    t.field("store", &BoolToInt::store);
    t.field("trueInt", &BoolToInt::trueInt);
    t.field("falseInt", &BoolToInt::falseInt);
}

// The ints need not be 1 and 0: with trueInt 10 and falseInt -1, false stores -1.
void BoolToInt::Act() { writeTo(this->store, valueOf(value) ? valueOf(trueInt) : valueOf(falseInt)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::BoolToInt)
