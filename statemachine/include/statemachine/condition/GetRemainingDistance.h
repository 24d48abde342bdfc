#pragma once
// Compares the agent's remaining distance along its path with `value` by `comparer`, by every rule.
#include "statemachine/condition/AgentCondition.h"
#include "statemachine/FloatComparer.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Condition {

class GetRemainingDistance : public AgentCondition {
public:
    static void describe(NodeInfo<GetRemainingDistance>& t);

    FloatComparer comparer = FloatComparer::Less;
    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
