#pragma once
// Root motion for an agent: its work belongs to the root-motion hook, which the runner never
// calls, so at entry it only checks for the agent and the object's animator (none disables it).
#include "statemachine/BoolParameter.h"
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"

namespace engine {
class Animator;
}

namespace StateMachine::Action::UNavMeshAgent {

class ApplyRootMotion : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<ApplyRootMotion>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    engine::Ref<engine::Animator> animator;  // runtime: found at entry

    void OnEnter() override;
};

}  // namespace StateMachine::Action::UNavMeshAgent
