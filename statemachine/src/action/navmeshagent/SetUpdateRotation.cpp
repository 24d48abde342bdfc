/*
 * Switches the agent's updateRotation flag from a state variable, independently of the position
 * flag that SetUpdatePosition handles.
 */
#include "statemachine/action/navmeshagent/SetUpdateRotation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void SetUpdateRotation::describe(NodeInfo<SetUpdateRotation>& t) {
    t.base<NavMeshAgentAction>();
    t.field("value", &SetUpdateRotation::value);
    t.field("everyFrame", &SetUpdateRotation::everyFrame);
}

void SetUpdateRotation::apply() {
    // Short-circuiting guards the dereference, and an unassigned variable yields false. The flag
    // stays as written after the action ends, because nothing here puts the old value back.
    agent->updateRotation = value && value->Value();
}

void SetUpdateRotation::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void SetUpdateRotation::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::SetUpdateRotation)
