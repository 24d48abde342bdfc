/*
 * Uppercases a text one byte at a time, following the current C locale, and stores the result.
 */
#include "statemachine/action/ToUpper.h"

#include <algorithm>
#include <cctype>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void ToUpper::describe(NodeInfo<ToUpper>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &ToUpper::value);
    t.field("store", &ToUpper::store);
}

void ToUpper::Act() {
    std::string text = valueOf(value);
    // The unsigned char parameter matters because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    writeTo(this->store, text);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::ToUpper)
