/*
 * Tells the navigation agent, once on entry, to complete its current off-mesh link.
 */
#include "statemachine/action/navmeshagent/CompleteOffMeshLink.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void CompleteOffMeshLink::describe(NodeInfo<CompleteOffMeshLink>& t) {
    t.base<NavMeshAgentAction>();
}

void CompleteOffMeshLink::apply() {
    agent->completeOffMeshLink();
}

void CompleteOffMeshLink::OnEnter() {
    NavMeshAgentAction::OnEnter();
    // The base entry has to run before this test; apply uses agent unchecked, so it is reached
    // only while the action is enabled.
    if (!enabled) return;
    apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::CompleteOffMeshLink)
