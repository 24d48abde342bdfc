/*
 * Sends the agent to a point taken from a target object or from a stored position, on entry and
 * again on updates to follow a moving target.
 */
#include "statemachine/action/navmeshagent/SetDestination.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::UNavMeshAgent {

void SetDestination::describe(NodeInfo<SetDestination>& t) {
    t.base<NavMeshAgentAction>();
    t.field("destination", &SetDestination::destination);
    t.field("target", &SetDestination::target);
    t.field("everyFrame", &SetDestination::everyFrame);
}

engine::Vec3 SetDestination::point() const {
    // A target that resolves to an object wins outright: with the target at (1,0,2) and
    // destination (5,0,5), the result is (1,0,2), not a sum. Otherwise destination is used, or a
    // default Vec3 if that is unassigned.
    if (target && !target->isNone)
        if (engine::GameObject* g = sceneObjectOf(target.get())) return g->transform()->position();
    return destination ? destination->Value() : engine::Vec3{};
}

void SetDestination::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    if (agent->isOnNavMesh()) agent->setDestination(point());
    if (!everyFrame) Finish();
}

void SetDestination::OnUpdate() {
    if (agent) agent->setDestination(point());
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::SetDestination)
