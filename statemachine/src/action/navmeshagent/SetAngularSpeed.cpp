/*
 * Writes a configured angular speed to the agent on entry and, with everyFrame set, keeps writing
 * it so that later changes to the variable reach the agent.
 */
#include "statemachine/action/navmeshagent/SetAngularSpeed.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void SetAngularSpeed::describe(NodeInfo<SetAngularSpeed>& t) {
    t.base<NavMeshAgentAction>();
    t.field("angularSpeed", &SetAngularSpeed::angularSpeed);
    t.field("everyFrame", &SetAngularSpeed::everyFrame);
}

void SetAngularSpeed::apply() {
    // An unassigned variable writes 0 rather than leaving the agent's present angular speed alone.
    agent->angularSpeed = angularSpeed ? angularSpeed->Value() : 0.0f;
}

void SetAngularSpeed::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void SetAngularSpeed::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::SetAngularSpeed)
