#pragma once
// Base of the actions that steer a scene object's navigation-mesh agent. Its entry finds the
// agent on `gameObject` (disabling the action with a warning when the object or the agent is
// missing); derived actions call it first and stop when it has disabled them.
#include "engine/Object.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class NavMeshAgent;
}

namespace StateMachine::Action::UNavMeshAgent {

class NavMeshAgentAction : public StateAction {
public:
    static void describe(NodeInfo<NavMeshAgentAction>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    engine::Ref<engine::NavMeshAgent> agent;  // runtime: found at entry

    void OnEnter() override;

protected:
    NavMeshAgentAction() = default;
};

}  // namespace StateMachine::Action::UNavMeshAgent
