#pragma once
// Validates when a scene load being in progress equals `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsLoadingLevel : public StateCondition {
public:
    static void describe(NodeInfo<IsLoadingLevel>& t);

    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
