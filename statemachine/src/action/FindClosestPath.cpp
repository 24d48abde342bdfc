/*
 * Finds the nearest tagged object whose navigation path from the source's agent has the wanted
 * completeness. The agent is cached by prepare and reused by search.
 */
#include "statemachine/action/FindClosestPath.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

#include <limits>

namespace StateMachine::Action {

void FindClosestPath::describe(NodeInfo<FindClosestPath>& t) {
    t.base<NearestTargetAction>();
    t.field("isPathTarget", &FindClosestPath::isPathTarget);
}

bool FindClosestPath::prepare(engine::GameObject& source) {
    agent = agentOf(&source);
    if (agent) return true;
    // Without an agent no path can be computed, so the node is disabled and false returned.
    disableForMissingAgent(*this, " Condition disabled!");
    return false;
}

engine::GameObject* FindClosestPath::search(engine::GameObject& source, const std::string& tag) {
    // Retries the lookup in case the cached agent is empty.
    if (!agent) agent = agentOf(&source);
    if (!agent) return nullptr;
    const engine::Vec3 from = source.transform()->position();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    engine::NavMeshPath path;
    for (engine::GameObject* g : engine::GameObject::findGameObjectsWithTag(tag)) {
        engine::Vec3 at = g->transform()->position();
        // The same path object is refilled for each candidate, so its status must be read before
        // the next call.
        agent->calculatePath(at, path);
        bool notPartial = path.status != engine::NavMeshPathStatus::PathPartial;
        float d = (at - from).sqrMagnitude();
        // With isPathTarget true, a status other than PathPartial qualifies; with false, just
        // PathPartial does. Nearness is straight-line, not path length.
        if (d < bestDistance && g != &source && notPartial == isPathTarget) {
            best = g;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::FindClosestPath)
