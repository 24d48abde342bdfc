#pragma once
// Validates when `target` being none or empty equals `equals`.
#include "statemachine/StringParameter.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsStringNullOrEmpty : public StateCondition {
public:
    static void describe(NodeInfo<IsStringNullOrEmpty>& t);

    std::unique_ptr<StringParameter> target = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
