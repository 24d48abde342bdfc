/*
 * Tests which layer an object is on: OnEnter handles the entry to the state, Validate gives the
 * answer at a check, both working from parameters the condition owns.
 */
#pragma once
// Validates when the scene object's layer being `layer` equals `equals`.
#include "statemachine/BoolParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsLayer : public StateCondition {
public:
    static void describe(NodeInfo<IsLayer>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<IntParameter> layer = std::make_unique<IntParameter>();
    // With false the test is turned round and holds on every layer but `layer`.
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    void OnEnter() override;
    bool Validate() override;
};

}  // namespace StateMachine::Condition
