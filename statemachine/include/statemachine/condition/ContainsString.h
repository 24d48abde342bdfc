#pragma once
// Validates when `second` occurring in `first` (ordinal; the empty text occurs in every text)
// equals `equals`. A none text (a field without a parameter) never validates.
#include "statemachine/StringParameter.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class ContainsString : public StateCondition {
public:
    static void describe(NodeInfo<ContainsString>& t);

    std::unique_ptr<StringParameter> first = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> second = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
