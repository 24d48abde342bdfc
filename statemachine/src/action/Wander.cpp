/*
 * Keeps a navigation agent roaming by giving it a new random destination whenever it nears the
 * last one. OnEnter finds and configures the agent and sends it off; OnUpdate asks nextPoint for
 * another point once the remaining distance drops below the threshold.
 */
#include "statemachine/action/Wander.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RandomStream.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

namespace {

// Unset parameters count as zero.
float valueOf(const FloatParameter* p) { return p ? p->Value() : 0.0f; }


}  // namespace

void Wander::describe(NodeInfo<Wander>& t) {
    t.base<StateAction>();
    t.field("gameObject", &Wander::gameObject);
    t.field("startPosition", &Wander::startPosition);
    t.field("speed", &Wander::speed);
    t.field("angularSpeed", &Wander::angularSpeed);
    t.field("threshold", &Wander::threshold);
    t.field("wanderDistance", &Wander::wanderDistance);
    t.field("turnRate", &Wander::turnRate);
}

// Needs agent to be set, as it reads the agent's transform and radius.
engine::Vec3 Wander::nextPoint() const {
    engine::RandomStream& random = engine::Random::stream("wander");
    engine::Transform* t = agent->gameObject()->transform();
    engine::Vec3 p = t->position();
    float distance = valueOf(wanderDistance.get());
    if (!startPosition || startPosition->isNone) {
        engine::Vec3 s = random.insideUnitSphere();
        // With no start position, the point lies wanderDistance away, roughly ahead; a larger
        // turnRate lets the random part bend the heading more.
        return p + (t->forward() + s * valueOf(turnRate.get())).normalized() * distance;
    }
    engine::Vec3 s = random.insideUnitSphere();
    engine::Vec3 c = startPosition->Value() + s * random.range(1.0f, agent->radius);
    engine::Vec3 d = c - p;
    float length = d.magnitude();
    // A point too close is pushed out along the same line: 2 units away with wanderDistance 5
    // becomes 5. The zero test avoids dividing by zero.
    if (length < distance && length > 0) return p + d / length * distance;
    return c;
}

void Wander::OnEnter() {
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    if (!self) return disableForNullObject(*this);
    agent = agentOf(self);
    if (!agent)
        return disableForMissingAgent(
            *this, " Action disabled! If you added the component in the same state, create a new state to run this action.");
    agent->speed = valueOf(speed.get());
    agent->angularSpeed = valueOf(angularSpeed.get());
    agent->setEnabled(true);
    agent->setDestination(nextPoint());
}

void Wander::OnUpdate() {
    // The comparison is strict, so an unset threshold never triggers on a non-negative distance.
    if (agent && agent->remainingDistance() < valueOf(threshold.get())) agent->setDestination(nextPoint());
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Wander)
