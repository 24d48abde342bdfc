#pragma once
// Stores the desired velocity projected onto the object's forward direction, and its length.
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class GetProjectedVelocity : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<GetProjectedVelocity>& t);

    std::unique_ptr<Vector3Parameter> velocity = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> magnitude = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
