/*
 * Reads a vector from the agent that the base class finds at entry and hands it on through a
 * parameter.
 */
#pragma once
// Stores the velocity the agent wants.
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class GetDesiredVelocity : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<GetDesiredVelocity>& t);

    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();
    bool everyFrame = false;

    // The base entry has to run before `agent` is used, as it may disable the action instead.
    void OnEnter() override;
    void OnUpdate() override;

private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
