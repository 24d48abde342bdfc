#pragma once
// Validates when the agent having a path equals `equals`.
#include "statemachine/condition/AgentCondition.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Condition {

class HasPath : public AgentCondition {
public:
    static void describe(NodeInfo<HasPath>& t);

    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
