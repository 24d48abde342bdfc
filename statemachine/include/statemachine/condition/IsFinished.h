#pragma once
// Validates at every check.

#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsFinished : public StateCondition {
public:
    static void describe(NodeInfo<IsFinished>& t);



    bool Validate() override;
};

}  // namespace StateMachine::Condition
