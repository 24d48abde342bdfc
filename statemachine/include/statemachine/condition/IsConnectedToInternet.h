#pragma once
// Validates when the device reaching the network through a local area network equals `equals`;
// reaching it only through the carrier's data network counts as not connected.
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"

namespace StateMachine::Condition {

class IsConnectedToInternet : public StateCondition {
public:
    static void describe(NodeInfo<IsConnectedToInternet>& t);

    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    bool Validate() override;
};

}  // namespace StateMachine::Condition
