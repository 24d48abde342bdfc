/*
 * Passes a bool parameter's value to the agent that the base class finds at entry.
 */
#pragma once
// Sets whether the agent moves its scene object.
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class SetUpdatePosition : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<SetUpdatePosition>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    bool everyFrame = false;

    // The base entry comes first: it sets `agent`, and a missing object or agent disables the
    // action before any change.
    void OnEnter() override;
    void OnUpdate() override;

private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
