#include "statemachine/condition/IsStringEqual.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsStringEqual::describe(NodeInfo<IsStringEqual>& t) {
    t.base<StateCondition>();
    t.field("first", &IsStringEqual::first);
    t.field("second", &IsStringEqual::second);
    t.field("equals", &IsStringEqual::equals);
}

bool IsStringEqual::Validate() {
    if (!equals) return false;
    std::optional<std::string> a = textOf(first.get());
    std::optional<std::string> b = textOf(second.get());
    return (a == b) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsStringEqual)
