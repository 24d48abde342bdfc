/*
 * Drives the agent's stopped flag from a state variable, on entry and on updates.
 */
#include "statemachine/action/navmeshagent/Stop.h"

#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void Stop::describe(NodeInfo<Stop>& t) {
    t.base<NavMeshAgentAction>();
    t.field("stopUpdates", &Stop::stopUpdates);
    t.field("everyFrame", &Stop::everyFrame);
}

bool Stop::apply() {
    // Tests agent itself, so OnUpdate can call this unguarded. A false result tells OnEnter not to
    // finish, leaving updates to try again.
    if (!agent || !agent->enabled() || !agent->isOnNavMesh()) return false;
    agent->setStopped(stopUpdates && stopUpdates->Value());
    return true;
}

void Stop::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    if (apply() && !everyFrame) Finish();
}

void Stop::OnUpdate() { apply(); }

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::Stop)
