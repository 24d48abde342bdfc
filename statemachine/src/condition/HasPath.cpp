/*
 * Compares an agent's hasPath state with an expected value.
 */
#include "statemachine/condition/HasPath.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void HasPath::describe(NodeInfo<HasPath>& t) {
    t.base<AgentCondition>();
    t.field("equals", &HasPath::equals);
}

bool HasPath::Validate() {
    engine::NavMeshAgent* a = liveAgent();
    // Without a live agent the result is false even when equals is false: no agent is not the same
    // as no path.
    if (!a || !equals) return false;
    return a->hasPath() == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::HasPath)
