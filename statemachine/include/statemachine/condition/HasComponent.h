#pragma once
// Validates when the scene object carrying a component of the type named `component` equals `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class HasComponent : public StateCondition {
public:
    static void describe(NodeInfo<HasComponent>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    std::unique_ptr<StringParameter> component = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    void OnEnter() override;
    bool Validate() override;
};

}  // namespace StateMachine::Condition
