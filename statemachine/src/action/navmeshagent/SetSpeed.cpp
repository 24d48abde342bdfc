/*
 * Writes a configured movement speed to the agent, once on entry or repeatedly while everyFrame
 * keeps the action running.
 */
#include "statemachine/action/navmeshagent/SetSpeed.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void SetSpeed::describe(NodeInfo<SetSpeed>& t) {
    t.base<NavMeshAgentAction>();
    t.field("speed", &SetSpeed::speed);
    t.field("everyFrame", &SetSpeed::everyFrame);
}

void SetSpeed::apply() {
    // With no variable assigned the agent's speed becomes 0; its earlier value is neither kept nor
    // restored.
    agent->speed = speed ? speed->Value() : 0.0f;
}

void SetSpeed::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void SetSpeed::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::SetSpeed)
