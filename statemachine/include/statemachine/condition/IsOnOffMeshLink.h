#pragma once
// Validates when the agent standing on an off-mesh link equals `equals`.
#include "statemachine/condition/AgentCondition.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Condition {

class IsOnOffMeshLink : public AgentCondition {
public:
    static void describe(NodeInfo<IsOnOffMeshLink>& t);

    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
