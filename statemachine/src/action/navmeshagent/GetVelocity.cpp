/*
 * Samples the agent's current velocity into a state variable, where GetDesiredVelocity samples the
 * desired one.
 */
#include "statemachine/action/navmeshagent/GetVelocity.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void GetVelocity::describe(NodeInfo<GetVelocity>& t) {
    t.base<NavMeshAgentAction>();
    t.field("store", &GetVelocity::store);
    t.field("everyFrame", &GetVelocity::everyFrame);
}

void GetVelocity::apply() {
    if (store) store->SetValue(agent->velocity());
}

void GetVelocity::OnEnter() {
    NavMeshAgentAction::OnEnter();
    // Leave before apply() when the base has disabled the action, since agent may be null;
    // Finish() is skipped too.
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void GetVelocity::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::GetVelocity)
