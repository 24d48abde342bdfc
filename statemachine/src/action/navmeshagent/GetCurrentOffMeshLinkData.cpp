/*
 * Copies the data of the agent's current off-mesh link into optional output parameters. Entry does
 * it once and finishes, unless everyFrame keeps the action running so that updates refresh the
 * values.
 */
#include "statemachine/action/navmeshagent/GetCurrentOffMeshLinkData.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMesh.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void GetCurrentOffMeshLinkData::describe(NodeInfo<GetCurrentOffMeshLinkData>& t) {
    t.base<NavMeshAgentAction>();
    t.field("activated", &GetCurrentOffMeshLinkData::activated);
    t.field("endPos", &GetCurrentOffMeshLinkData::endPos);
    t.field("linkType", &GetCurrentOffMeshLinkData::linkType);
    t.field("startPos", &GetCurrentOffMeshLinkData::startPos);
    t.field("valid", &GetCurrentOffMeshLinkData::valid);
    t.field("everyFrame", &GetCurrentOffMeshLinkData::everyFrame);
}

void GetCurrentOffMeshLinkData::apply() {
    // The link is read once, so all outputs describe the same moment. They are written even when
    // the link is not valid, so a reader should check valid before using the positions.
    engine::OffMeshLinkData link = agent->currentOffMeshLinkData();
    if (activated) activated->SetValue(link.activated);
    if (endPos) endPos->SetValue(link.endPos);
    if (linkType) linkType->SetValue(link.linkType);
    if (startPos) startPos->SetValue(link.startPos);
    if (valid) valid->SetValue(link.valid);
}

void GetCurrentOffMeshLinkData::OnEnter() {
    NavMeshAgentAction::OnEnter();
    // A disabled action must not reach apply, which uses agent without a check.
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void GetCurrentOffMeshLinkData::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::GetCurrentOffMeshLinkData)
