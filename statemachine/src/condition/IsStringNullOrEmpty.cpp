#include "statemachine/condition/IsStringNullOrEmpty.h"

#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsStringNullOrEmpty::describe(NodeInfo<IsStringNullOrEmpty>& t) {
    t.base<StateCondition>();
    t.field("target", &IsStringNullOrEmpty::target);
    t.field("equals", &IsStringNullOrEmpty::equals);
}

bool IsStringNullOrEmpty::Validate() {
    if (!equals) return false;
    std::optional<std::string> text = textOf(target.get());
    return (!text || text->empty()) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsStringNullOrEmpty)
