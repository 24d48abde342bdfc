#pragma once
// Sends the agent to `target`'s position when that field is in use and holds an object, else to
// `destination`. At entry only an agent on the mesh is asked; later steps (with `everyFrame`)
// ask it anyway and let it refuse.
#include "statemachine/Vector3Parameter.h"
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"

namespace StateMachine::Action::UNavMeshAgent {

class SetDestination : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<SetDestination>& t);

    std::unique_ptr<Vector3Parameter> destination = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    engine::Vec3 point() const;
};

}  // namespace StateMachine::Action::UNavMeshAgent
