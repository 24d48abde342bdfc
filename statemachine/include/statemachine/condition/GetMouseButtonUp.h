#pragma once
// Validates in a frame in which pointer button `button` was released.
#include "statemachine/IntParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class GetMouseButtonUp : public StateCondition {
public:
    static void describe(NodeInfo<GetMouseButtonUp>& t);

    std::unique_ptr<IntParameter> button = std::make_unique<IntParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
