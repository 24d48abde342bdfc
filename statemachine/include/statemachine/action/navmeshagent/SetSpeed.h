/*
 * Passes a float parameter's value to the agent that the base class finds at entry.
 */
#pragma once
// Sets the agent's maximum speed.
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class SetSpeed : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<SetSpeed>& t);

    // Input of the action, created and owned by it, so the pointer is set from construction on.
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
