#pragma once
// Sets the agent's stopped flag to `stopUpdates`, only while the agent is enabled and on the
// mesh. An agent off the mesh at entry leaves the action unfinished, so it tries again at every
// step, whatever `everyFrame` holds.
#include "statemachine/BoolParameter.h"
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"

namespace StateMachine::Action::UNavMeshAgent {

class Stop : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<Stop>& t);

    std::unique_ptr<BoolParameter> stopUpdates = std::make_unique<BoolParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    bool apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
