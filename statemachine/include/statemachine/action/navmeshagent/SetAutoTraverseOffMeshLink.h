#pragma once
// Sets whether the agent crosses off-mesh links by itself, once per entry.
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class SetAutoTraverseOffMeshLink : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<SetAutoTraverseOffMeshLink>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();

    void OnEnter() override;


private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
