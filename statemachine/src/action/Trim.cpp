/*
 * Strips blanks from both ends of a text and stores the rest, leaving inner blanks alone.
 */
#include "statemachine/action/Trim.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Trim::describe(NodeInfo<Trim>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &Trim::value);
    t.field("store", &Trim::store);
}

void Trim::Act() {
    const std::string text = valueOf(value);
    const char* blanks = " \t\r\n\f\v";
    const size_t b = text.find_first_not_of(blanks);
    // An all-blank text becomes empty; for "  hi " b is 2, the last index 3, and the length 2.
    writeTo(this->store, b == std::string::npos ? std::string() : text.substr(b, text.find_last_not_of(blanks) - b + 1));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Trim)
