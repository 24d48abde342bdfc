/*
 * Resolves the configured object to its navigation agent for the derived actions, which call this
 * OnEnter first and then test enabled before using agent.
 */
#include "statemachine/action/navmeshagent/NavMeshAgentAction.h"

#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void NavMeshAgentAction::describe(NodeInfo<NavMeshAgentAction>& t) {
    t.base<StateAction>();
    t.field("gameObject", &NavMeshAgentAction::gameObject);
}

void NavMeshAgentAction::OnEnter() {
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    // This exit happens before agent is assigned, so the field keeps whatever it held; derived
    // code must not take it as fresh.
    if (!g) return disableForNullObject(*this);
    agent = agentOf(g);
    if (!agent)
        disableForMissingAgent(*this,
                               " Action disabled!If you added the component in the same state, create a new state to run this action.");
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::NavMeshAgentAction)
