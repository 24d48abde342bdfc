#pragma once
// Writes the data of the off-mesh link the agent is on (the empty, invalid data off any link).
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::UNavMeshAgent {

class GetCurrentOffMeshLinkData : public NavMeshAgentAction {
public:
    static void describe(NodeInfo<GetCurrentOffMeshLinkData>& t);

    std::unique_ptr<BoolParameter> activated = std::make_unique<BoolParameter>();
    std::unique_ptr<Vector3Parameter> endPos = std::make_unique<Vector3Parameter>();
    std::unique_ptr<StringParameter> linkType = std::make_unique<StringParameter>();
    std::unique_ptr<Vector3Parameter> startPos = std::make_unique<Vector3Parameter>();
    std::unique_ptr<BoolParameter> valid = std::make_unique<BoolParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void apply();
};

}  // namespace StateMachine::Action::UNavMeshAgent
