#pragma once
// Validates when `parameter` holds the value of `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class CompareBool : public StateCondition {
public:
    static void describe(NodeInfo<CompareBool>& t);

    std::unique_ptr<BoolParameter> parameter = std::make_unique<BoolParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
