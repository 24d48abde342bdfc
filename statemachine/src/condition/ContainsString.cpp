/*
 * Searches one text for another and compares the outcome with equals.
 */
#include "statemachine/condition/ContainsString.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void ContainsString::describe(NodeInfo<ContainsString>& t) {
    t.base<StateCondition>();
    t.field("first", &ContainsString::first);
    t.field("second", &ContainsString::second);
    t.field("equals", &ContainsString::equals);
}

bool ContainsString::Validate() {
    std::optional<std::string> text = textOf(first.get());
    std::optional<std::string> part = textOf(second.get());
    // Missing text fails whatever equals holds. An empty second text is different: find reports it
    // at position 0, so it counts as contained.
    if (!text || !part || !equals) return false;
    return (text->find(*part) != std::string::npos) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::ContainsString)
