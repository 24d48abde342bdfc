/*
 * Switches the agent's updatePosition flag from a state variable, on entry and on further updates
 * when everyFrame is set.
 */
#include "statemachine/action/navmeshagent/SetUpdatePosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void SetUpdatePosition::describe(NodeInfo<SetUpdatePosition>& t) {
    t.base<NavMeshAgentAction>();
    t.field("value", &SetUpdatePosition::value);
    t.field("everyFrame", &SetUpdatePosition::everyFrame);
}

void SetUpdatePosition::apply() {
    // Unassigned means false here, the same as a variable holding false, so the flag is
    // overwritten in either case and not left as it was.
    agent->updatePosition = value && value->Value();
}

void SetUpdatePosition::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void SetUpdatePosition::OnUpdate() {
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::SetUpdatePosition)
