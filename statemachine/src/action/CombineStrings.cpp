/*
 * Joins two string fields, first then second, and writes the result to store.
 */
#include "statemachine/action/CombineStrings.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void CombineStrings::describe(NodeInfo<CombineStrings>& t) {
    t.base<EveryFrameAction>();
    t.field("first", &CombineStrings::first);
    t.field("second", &CombineStrings::second);
    t.field("store", &CombineStrings::store);
}

// No separator is inserted, so "ab" and "cd" give "abcd"; swapping the operands changes the
// result.
void CombineStrings::Act() { writeTo(this->store, valueOf(first) + valueOf(second)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::CombineStrings)
