/*
 * Stores the part of the agent's desired velocity that lies along its object's forward direction,
 * as a vector and as a length, with each output optional.
 */
#include "statemachine/action/navmeshagent/GetProjectedVelocity.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void GetProjectedVelocity::describe(NodeInfo<GetProjectedVelocity>& t) {
    t.base<NavMeshAgentAction>();
    t.field("velocity", &GetProjectedVelocity::velocity);
    t.field("magnitude", &GetProjectedVelocity::magnitude);
    t.field("everyFrame", &GetProjectedVelocity::everyFrame);
}

void GetProjectedVelocity::apply() {
    // Dot-product projection needs a unit-length f. With forward (0,0,1) and desired velocity
    // (3,0,-4), the dot is -4, projected is (0,0,-4) and magnitude is 4, so the length alone loses
    // the backward sign.
    engine::Vec3 f = agent->gameObject()->transform()->forward().normalized();
    engine::Vec3 projected = f * engine::Vec3::dot(agent->desiredVelocity(), f);
    if (velocity) velocity->SetValue(projected);
    if (magnitude) magnitude->SetValue(projected.magnitude());
}

void GetProjectedVelocity::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void GetProjectedVelocity::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::GetProjectedVelocity)
