/*
 * Reads one float from the agent that the base class looked up and publishes it through a
 * parameter.
 */
#pragma once
// Stores the distance left along the agent's path.
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class GetRemainingDistance : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<GetRemainingDistance>& t);

    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    // Depends on the base entry having found `agent`; when that disables the action, there is
    // nothing to read.
    void OnEnter() override;
    void OnUpdate() override;

private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
