#include "statemachine/condition/IsStringStartWith.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsStringStartWith::describe(NodeInfo<IsStringStartWith>& t) {
    t.base<StateCondition>();
    t.field("target", &IsStringStartWith::target);
    t.field("startWith", &IsStringStartWith::startWith);
    t.field("equals", &IsStringStartWith::equals);
}

bool IsStringStartWith::Validate() {
    std::optional<std::string> text = textOf(target.get());
    std::optional<std::string> prefix = textOf(startWith.get());
    if (!text || !prefix || !equals) return false;
    return text->starts_with(*prefix) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsStringStartWith)
