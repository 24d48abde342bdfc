#include "statemachine/condition/IsStringEndWith.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsStringEndWith::describe(NodeInfo<IsStringEndWith>& t) {
    t.base<StateCondition>();
    t.field("target", &IsStringEndWith::target);
    t.field("endsWith", &IsStringEndWith::endsWith);
    t.field("equals", &IsStringEndWith::equals);
}

bool IsStringEndWith::Validate() {
    std::optional<std::string> text = textOf(target.get());
    std::optional<std::string> suffix = textOf(endsWith.get());
    if (!text || !suffix || !equals) return false;
    return text->ends_with(*suffix) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsStringEndWith)
