#pragma once
// Validates when running inside an editor equals `equals` (the game never does).
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsEditor : public StateCondition {
public:
    static void describe(NodeInfo<IsEditor>& t);

    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
