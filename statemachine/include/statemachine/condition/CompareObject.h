#pragma once
// Validates when both values are objects and their being the same object equals `equals`;
// with either value none it never validates.
#include "statemachine/ObjectParameter.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class CompareObject : public StateCondition {
public:
    static void describe(NodeInfo<CompareObject>& t);

    std::unique_ptr<ObjectParameter> parameter = std::make_unique<ObjectParameter>();
    std::unique_ptr<ObjectParameter> value = std::make_unique<ObjectParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
