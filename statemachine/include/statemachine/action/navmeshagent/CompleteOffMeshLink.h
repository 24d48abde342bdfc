#pragma once
// Finishes the off-mesh link the agent is on, once per entry.
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"


namespace StateMachine::Action::UNavMeshAgent {

class CompleteOffMeshLink : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<CompleteOffMeshLink>& t);


    void OnEnter() override;


private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
