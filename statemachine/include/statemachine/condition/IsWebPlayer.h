/*
 * A condition that answers false at each check, so it behaves the same with `equals` true as with
 * `equals` false.
 */
#pragma once
// Never validates, whatever `equals` holds.
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsWebPlayer : public StateCondition {
public:
    static void describe(NodeInfo<IsWebPlayer>& t);

    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
