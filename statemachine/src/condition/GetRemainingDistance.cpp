/*
 * Compares an agent's remaining distance with a value, using the agent that the base class found
 * on entry.
 */
#include "statemachine/condition/GetRemainingDistance.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void GetRemainingDistance::describe(NodeInfo<GetRemainingDistance>& t) {
    t.base<AgentCondition>();
    t.field("comparer", &GetRemainingDistance::comparer);
    t.field("value", &GetRemainingDistance::value);
}

bool GetRemainingDistance::Validate() {
    engine::NavMeshAgent* a = liveAgent();
    // A lost or replaced agent gives false, so the distance is not read and no comparer can pass
    // on it.
    if (!a || !value) return false;
    return compare(comparer, a->remainingDistance(), value->Value());
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::GetRemainingDistance)
