/*
 * Tests an object's name against a text, with OnEnter run at entry and Validate at a check, both
 * on parameters the condition owns.
 */
#pragma once
// Validates when the scene object's name being exactly `testString` equals `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsName : public StateCondition {
public:
    static void describe(NodeInfo<IsName>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    // The whole name has to match: "Hero" does not match an object named "Hero(Clone)", which
    // validates only with `equals` false.
    std::unique_ptr<StringParameter> testString = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    void OnEnter() override;
    bool Validate() override;
};

}  // namespace StateMachine::Condition
