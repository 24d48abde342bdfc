/*
 * Sets, on entry, whether the agent crosses off-mesh links by itself, taking the choice from a
 * state variable.
 */
#include "statemachine/action/navmeshagent/SetAutoTraverseOffMeshLink.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void SetAutoTraverseOffMeshLink::describe(NodeInfo<SetAutoTraverseOffMeshLink>& t) {
    t.base<NavMeshAgentAction>();
    t.field("value", &SetAutoTraverseOffMeshLink::value);
}

void SetAutoTraverseOffMeshLink::apply() {
    // The null test comes first, so an unassigned variable is not dereferenced and counts as
    // false, which turns automatic traversal off.
    agent->autoTraverseOffMeshLink = value && value->Value();
}

void SetAutoTraverseOffMeshLink::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::SetAutoTraverseOffMeshLink)
