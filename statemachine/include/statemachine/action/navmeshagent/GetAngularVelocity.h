#pragma once
// Stores the turning rate toward the desired velocity: the signed angle (radians, positive
// turning right about the object's up axis) divided by `responseTime`; 0 without desired velocity.
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class GetAngularVelocity : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<GetAngularVelocity>& t);

    std::unique_ptr<FloatParameter> responseTime = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
