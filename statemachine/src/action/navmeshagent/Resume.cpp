/*
 * Clears the agent's stopped flag on entry, once the base has found the agent.
 */
#include "statemachine/action/navmeshagent/Resume.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void Resume::describe(NodeInfo<Resume>& t) {
    t.base<NavMeshAgentAction>();
}

void Resume::apply() {
    // The flag is touched only while the agent is on the navigation mesh; otherwise the entry
    // changes nothing.
    if (agent->isOnNavMesh()) agent->setStopped(false);
}

void Resume::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::Resume)
