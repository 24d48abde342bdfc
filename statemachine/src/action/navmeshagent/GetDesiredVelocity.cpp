/*
 * Copies the agent's desired velocity into a state variable on entry, and again on updates while
 * the agent reference is set.
 */
#include "statemachine/action/navmeshagent/GetDesiredVelocity.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void GetDesiredVelocity::describe(NodeInfo<GetDesiredVelocity>& t) {
    t.base<NavMeshAgentAction>();
    t.field("store", &GetDesiredVelocity::store);
    t.field("everyFrame", &GetDesiredVelocity::everyFrame);
}

void GetDesiredVelocity::apply() {
    if (store) store->SetValue(agent->desiredVelocity());
}

void GetDesiredVelocity::OnEnter() {
    NavMeshAgentAction::OnEnter();
    // The base entry can leave agent null when it disables the action, and apply() dereferences
    // agent without testing it.
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void GetDesiredVelocity::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::GetDesiredVelocity)
