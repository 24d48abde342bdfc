/*
 * Finds a NavMeshAgent on entry and lets derived conditions get it back later only if it is still
 * the one on the object.
 */
#include "statemachine/condition/AgentCondition.h"

#include "engine/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void AgentCondition::describe(NodeInfo<AgentCondition>& t) {
    t.base<StateCondition>();
    t.field("gameObject", &AgentCondition::gameObject);
}

bool AgentCondition::fetchAgent() {
    engine::GameObject* g = requireObject(*this, gameObject.get(), "gameObject");
    if (!g) return false;
    agent = agentOf(g);
    if (agent) return true;
    disableForMissingAgent(*this, " Condition disabled!");
    return false;
}

void AgentCondition::OnEnter() { fetchAgent(); }

// The object is resolved and its agent looked up again on each call. A removed or replaced agent
// gives null, so callers must test the result.
engine::NavMeshAgent* AgentCondition::liveAgent() const {
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    return g && agent && agentOf(g) == agent ? agent : nullptr;
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::AgentCondition)
