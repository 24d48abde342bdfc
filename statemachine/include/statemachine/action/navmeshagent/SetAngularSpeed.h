#pragma once
// Sets the agent's maximum turning speed (degrees per second).
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class SetAngularSpeed : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<SetAngularSpeed>& t);

    std::unique_ptr<FloatParameter> angularSpeed = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
