/*
 * Reads the agent's remaining path distance into a state variable, once on entry or repeatedly
 * when everyFrame keeps the action from finishing.
 */
#include "statemachine/action/navmeshagent/GetRemainingDistance.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void GetRemainingDistance::describe(NodeInfo<GetRemainingDistance>& t) {
    t.base<NavMeshAgentAction>();
    t.field("store", &GetRemainingDistance::store);
    t.field("everyFrame", &GetRemainingDistance::everyFrame);
}

void GetRemainingDistance::apply() {
    // An unassigned store skips the read altogether, but OnEnter still goes on to Finish() when
    // everyFrame is off.
    if (store) store->SetValue(agent->remainingDistance());
}

void GetRemainingDistance::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void GetRemainingDistance::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::GetRemainingDistance)
