#pragma once
// Validates when `target` beginning with `startWith` equals `equals` (the empty text begins
// every text). A none text (a field without a parameter) never validates.
#include "statemachine/StringParameter.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsStringStartWith : public StateCondition {
public:
    static void describe(NodeInfo<IsStringStartWith>& t);

    std::unique_ptr<StringParameter> target = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> startWith = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
