#pragma once
// Validates in a frame in which the key of code `key` went down (a press whose frame falls
// between two steps of the runner is not seen).
#include "statemachine/IntParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class GetKeyDown : public StateCondition {
public:
    static void describe(NodeInfo<GetKeyDown>& t);

    std::unique_ptr<IntParameter> key = std::make_unique<IntParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
