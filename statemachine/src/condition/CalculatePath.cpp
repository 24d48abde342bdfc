/*
 * Tests whether an agent's path to a target object is other than partial, computing that path anew
 * on each check.
 */
#include "statemachine/condition/CalculatePath.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void CalculatePath::describe(NodeInfo<CalculatePath>& t) {
    t.base<AgentCondition>();
    t.field("target", &CalculatePath::target);
    t.field("equals", &CalculatePath::equals);
}

void CalculatePath::OnEnter() {
    if (!requireObject(*this, gameObject.get(), "gameObject")) return;
    // A missing target disables the condition before the agent is looked up.
    if (!sceneObjectOf(target.get())) {
        enabled = false;
        return;
    }
    fetchAgent();
}

bool CalculatePath::Validate() {
    engine::NavMeshAgent* a = liveAgent();
    engine::GameObject* goal = sceneObjectOf(target.get());
    // The agent must be enabled and on the mesh before a path is requested. These failures give
    // false whatever equals holds, so a missing goal does not satisfy equals = false.
    if (!a || !goal || !equals || !a->enabled() || !a->isOnNavMesh()) return false;
    engine::NavMeshPath path;
    a->calculatePath(goal->transform()->position(), path);
    return (path.status != engine::NavMeshPathStatus::PathPartial) == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::CalculatePath)
