#pragma once
// Validates when the two texts being equal (ordinal, case counts) equals `equals`. A field
// without a parameter is the none text: two none texts are equal, a none text differs from
// every text.
#include "statemachine/StringParameter.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsStringEqual : public StateCondition {
public:
    static void describe(NodeInfo<IsStringEqual>& t);

    std::unique_ptr<StringParameter> first = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> second = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
