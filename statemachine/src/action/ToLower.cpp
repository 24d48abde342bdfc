/*
 * Lowercases a text byte by byte under the current C locale and stores the result.
 */
#include "statemachine/action/ToLower.h"

#include <algorithm>
#include <cctype>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void ToLower::describe(NodeInfo<ToLower>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &ToLower::value);
    t.field("store", &ToLower::store);
}

void ToLower::Act() {
    std::string text = valueOf(value);
    // Taking unsigned char keeps bytes above 127 non-negative, as std::tolower requires.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    writeTo(this->store, text);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::ToLower)
