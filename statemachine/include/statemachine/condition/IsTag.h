#pragma once
// Validates when the scene object's tag being the value of `tag`, with every "HeroHeal" taken
// out ("MyHeroHeal" tests for "My"), equals `equals`. A none `target` at entry disables it.
#include "statemachine/BoolParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateCondition.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Condition {

class IsTag : public StateCondition {
public:
    static void describe(NodeInfo<IsTag>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<StringParameter> tag = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    void OnEnter() override;
    // False once the object is gone.
    bool Validate() override;
};

}  // namespace StateMachine::Condition
