/*
 * Walks a navigation agent round the children of a root object in a loop. OnEnter resolves the
 * objects, takes the waypoint positions and sets up the agent; patrolStep, run there and again
 * from OnUpdate, moves on once the agent is close enough.
 */
#include "statemachine/action/Patrol.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

#include <limits>

namespace StateMachine::Action {

void Patrol::describe(NodeInfo<Patrol>& t) {
    t.base<StateAction>();
    t.field("gameObject", &Patrol::gameObject);
    t.field("speed", &Patrol::speed);
    t.field("angularSpeed", &Patrol::angularSpeed);
    t.field("threshold", &Patrol::threshold);
    t.field("waypointRoot", &Patrol::waypointRoot);
}

// Linear scan with a strict comparison, so of two equally near waypoints the earlier one wins. An
// empty list gives 0.
int Patrol::nearestWaypoint() const {
    engine::Vec3 p = agent->gameObject()->transform()->position();
    float best = std::numeric_limits<float>::infinity();
    int index = 0;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        float d = engine::Vec3::distance(p, waypoints[i]);
        if (d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    return index;
}

void Patrol::patrolStep() {
    if (agent->pathPending()) return;
    // Written as a negated less-than so that a NaN distance also waits. With a threshold of 0.5, a
    // remaining distance of 0.4 moves on and 0.5 does not.
    if (!(agent->remainingDistance() < (threshold ? threshold->Value() : 0.0f))) return;
    // Wraps to the start: with 3 waypoints, index 2 becomes (2 + 1) % 3 = 0. The list must not be
    // empty, which both callers check first.
    waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
    agent->setDestination(waypoints[static_cast<size_t>(waypointIndex)]);
}

void Patrol::OnEnter() {
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    engine::GameObject* rootObject = sceneObjectOf(waypointRoot.get());
    if (!self || !rootObject) return disableForNullObject(*this);
    root = rootObject->transform();
    // Entering again would otherwise append a second copy of the route. Positions are copied, so
    // children that move later are not followed until the next entry.
    waypoints.clear();
    for (int i = 0; i < root->childCount(); ++i) waypoints.push_back(root->child(i)->position());
    agent = agentOf(self);
    if (!agent)
        return disableForMissingAgent(
            *this, " Action disabled! If you added the component in the same state, create a new state to run this action.");
    if (waypoints.empty()) {
        enabled = false;
        ELOG_WARN("{} needs waypoints: the waypoint root {} has no children. Action disabled!", FullTypeName(),
                  rootObject->name());
        return;
    }
    waypointIndex = nearestWaypoint();
    agent->speed = speed ? speed->Value() : 0.0f;
    agent->angularSpeed = angularSpeed ? angularSpeed->Value() : 0.0f;
    agent->setEnabled(true);
    // The step advances before setting a destination, so the first waypoint headed for is the one
    // after the nearest.
    patrolStep();
}

void Patrol::OnUpdate() {
    if (agent && !waypoints.empty()) patrolStep();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Patrol)
