#pragma once
// Plans a fresh path to `target` at every check and validates when its being found (complete or
// invalid: not partial) equals `equals`. An agent that is disabled or off the mesh never validates.
// A none `target` at entry disables the condition silently.
#include "statemachine/condition/AgentCondition.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Condition {

class CalculatePath : public AgentCondition {
public:
    static void describe(NodeInfo<CalculatePath>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<BoolParameter> equals = std::make_unique<BoolParameter>();
    void OnEnter() override;
    bool Validate() override;
};

}  // namespace StateMachine::Condition
