#pragma once
// Validates when the scene object's own active flag (not its parents') equals `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsActive : public StateCondition {
public:
    static void describe(NodeInfo<IsActive>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    void OnEnter() override;
    bool Validate() override;
};

}  // namespace StateMachine::Condition
