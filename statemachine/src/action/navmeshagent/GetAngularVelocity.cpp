/*
 * Stores the angular speed needed to turn the agent towards its desired velocity. It is computed
 * on entry and, with everyFrame, again on updates.
 */
#include "statemachine/action/navmeshagent/GetAngularVelocity.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"


#include "statemachine/NodeType.h"
#include "Angles.h"

namespace StateMachine::Action::UNavMeshAgent {

void GetAngularVelocity::describe(NodeInfo<GetAngularVelocity>& t) {
    t.base<NavMeshAgentAction>();
    t.field("responseTime", &GetAngularVelocity::responseTime);
    t.field("store", &GetAngularVelocity::store);
    t.field("everyFrame", &GetAngularVelocity::everyFrame);
}

void GetAngularVelocity::apply() {
    engine::Transform* t = agent->gameObject()->transform();
    // The turn is signed and measured about the object's own up axis, in radians. Dividing by the
    // response time makes it a rate: 0.5 over 0.25 s gives 2.
    const float a = signedTurnRadians(t->forward(), agent->desiredVelocity(), t->up());
    if (store) store->SetValue(a / (responseTime ? responseTime->Value() : 0.0f));
}

void GetAngularVelocity::OnEnter() {
    NavMeshAgentAction::OnEnter();
    if (!enabled) return;
    apply();
    if (!everyFrame) Finish();
}

void GetAngularVelocity::OnUpdate() {
    // Updates do not test enabled, so the agent itself is checked.
    if (agent) apply();
}

}  // namespace StateMachine::Action::UNavMeshAgent

ENGINE_DESCRIBED(StateMachine::Action::UNavMeshAgent::GetAngularVelocity)
