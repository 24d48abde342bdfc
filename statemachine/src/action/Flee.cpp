/*
 * Drives a navigation agent away from a feared target. OnEnter resolves both objects, caches the
 * agent and target transform, and sets a first destination. OnUpdate then picks a new one while
 * the target is too close.
 */
#include "statemachine/action/Flee.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void Flee::describe(NodeInfo<Flee>& t) {
    t.base<StateAction>();
    t.field("gameObject", &Flee::gameObject);
    t.field("target", &Flee::target);
    t.field("speed", &Flee::speed);
    t.field("angularSpeed", &Flee::angularSpeed);
    t.field("fleedDistance", &Flee::fleedDistance);
}

engine::Vec3 Flee::fleePoint() const {
    engine::Vec3 p = agent->gameObject()->transform()->position();
    // The unit vector from target to agent is scaled by kFleeStep: with the agent at (3,0,0) and
    // the target at (1,0,0), the point lies kFleeStep further along x.
    return p + (p - mTarget->position()).normalized() * kFleeStep;
}

bool Flee::targetAlive() {
    if (mTarget) return true;
    enabled = false;
    // Clears the path so the agent stops heading for its old flee point.
    if (agent) agent->resetPath();
    ELOG_WARN("The target of {} is gone. Action disabled!", FullTypeName());
    return false;
}

void Flee::OnEnter() {
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    engine::GameObject* feared = sceneObjectOf(target.get());
    if (!self || !feared) return disableForNullObject(*this);
    agent = agentOf(self);
    if (!agent)
        return disableForMissingAgent(
            *this, " Action disabled! If you added the component in the same state, create a new state to run this action.");
    mTarget = feared->transform();
    agent->speed = speed ? speed->Value() : 0.0f;
    agent->angularSpeed = angularSpeed ? angularSpeed->Value() : 0.0f;
    agent->setEnabled(true);
    // The first destination is set whatever the distance; fleedDistance matters just in OnUpdate.
    agent->setDestination(fleePoint());
}

void Flee::OnUpdate() {
    // The agent is tested first because it stays empty when OnEnter bailed out.
    if (!agent || !targetAlive()) return;
    float near = fleedDistance ? fleedDistance->Value() : 0.0f;
    engine::Vec3 p = agent->gameObject()->transform()->position();
    if (engine::Vec3::distance(p, mTarget->position()) < near) agent->setDestination(fleePoint());
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Flee)
