#pragma once
// Validates when `target` being none (a destroyed object counts as none) equals `equals`.
#include "statemachine/ObjectParameter.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsNull : public StateCondition {
public:
    static void describe(NodeInfo<IsNull>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
