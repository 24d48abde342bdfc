#pragma once
// Validates when the scene named `level` being loadable equals `equals`. An empty or none `level`
// disables the condition at entry with a plain message.
#include "statemachine/BoolParameter.h"
#include "statemachine/StateCondition.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Condition {

class CanStreamedLevelBeLoaded : public StateCondition {
public:
    static void describe(NodeInfo<CanStreamedLevelBeLoaded>& t);

    std::unique_ptr<StringParameter> level = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();

    void OnEnter() override;
    bool Validate() override;
};

}  // namespace StateMachine::Condition
