#pragma once
// Lets a stopped agent move on along its path, once per entry (refused off the mesh).
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"


namespace StateMachine::Action::UNavMeshAgent {

class Resume : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<Resume>& t);


    void OnEnter() override;


private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
