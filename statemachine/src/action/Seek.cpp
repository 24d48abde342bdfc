/*
 * Sends a navigation agent after a target object. OnEnter resolves both objects and configures the
 * agent, then OnUpdate keeps renewing the destination as the target moves.
 */
#include "statemachine/action/Seek.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void Seek::describe(NodeInfo<Seek>& t) {
    t.base<StateAction>();
    t.field("gameObject", &Seek::gameObject);
    t.field("target", &Seek::target);
    t.field("speed", &Seek::speed);
    t.field("angularSpeed", &Seek::angularSpeed);
    t.field("stoppingDistance", &Seek::stoppingDistance);
}

// Records the position each time it is read, so once mTarget tests false the agent is still sent
// to the last place recorded.
engine::Vec3 Seek::targetPosition() {
    if (mTarget) lastTargetPosition = mTarget->position();
    return lastTargetPosition;
}

void Seek::OnEnter() {
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    engine::GameObject* chased = sceneObjectOf(target.get());
    if (!self || !chased) return disableForNullObject(*this);
    agent = agentOf(self);
    if (!agent)
        return disableForMissingAgent(
            *this, " Action disabled! If you added the component in the same state, create a new state to run this action.");
    mTarget = chased->transform();
    // Path calls are made only for an agent on the mesh; the action stays enabled, and OnUpdate
    // repeats this test.
    if (!agent->isOnNavMesh()) return;
    agent->resetPath();
    agent->speed = speed ? speed->Value() : 0.0f;
    agent->angularSpeed = angularSpeed ? angularSpeed->Value() : 0.0f;
    // Like the two speeds, an unset field counts as 0.
    agent->stoppingDistance = stoppingDistance ? stoppingDistance->Value() : 0.0f;
    agent->setEnabled(true);
    agent->setDestination(targetPosition());
}

void Seek::OnUpdate() {
    if (agent && agent->isOnNavMesh()) agent->setDestination(targetPosition());
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Seek)
