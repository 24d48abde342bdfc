#pragma once
// Validates when `target` ending with `endsWith` equals `equals` (the empty text ends every
// text). A none text (a field without a parameter) never validates.
#include "statemachine/StringParameter.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsStringEndWith : public StateCondition {
public:
    static void describe(NodeInfo<IsStringEndWith>& t);

    std::unique_ptr<StringParameter> target = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> endsWith = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
