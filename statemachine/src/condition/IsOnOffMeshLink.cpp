#include "statemachine/condition/IsOnOffMeshLink.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsOnOffMeshLink::describe(NodeInfo<IsOnOffMeshLink>& t) {
    t.base<AgentCondition>();
    t.field("equals", &IsOnOffMeshLink::equals);
}

bool IsOnOffMeshLink::Validate() {
    engine::NavMeshAgent* a = liveAgent();
    if (!a || !equals) return false;
    return a->isOnOffMeshLink() == equals->Value();
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsOnOffMeshLink)
