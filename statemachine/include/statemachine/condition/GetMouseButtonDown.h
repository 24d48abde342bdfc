#pragma once
// Validates in a frame in which pointer button `button` (0 primary, 1 secondary, 2 middle) went
// down.
#include "statemachine/IntParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class GetMouseButtonDown : public StateCondition {
public:
    static void describe(NodeInfo<GetMouseButtonDown>& t);

    std::unique_ptr<IntParameter> button = std::make_unique<IntParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
