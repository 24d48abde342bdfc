/*
 * Picks a tagged object by distance with a random element, so the result is often but not always
 * the nearest.
 */
#include "statemachine/action/FindClosestRandom.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "statemachine/NodeType.h"

#include <limits>

namespace StateMachine::Action {

void FindClosestRandom::describe(NodeInfo<FindClosestRandom>& t) { t.base<NearestTargetAction>(); }

engine::GameObject* FindClosestRandom::search(engine::GameObject& source, const std::string& tag) {
    const engine::Vec3 from = source.transform()->position();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (engine::GameObject* g : engine::GameObject::findGameObjectsWithTag(tag)) {
        float d = (g->transform()->position() - from).sqrMagnitude();
        // The random draw comes last, so it is spent just on candidates nearer than the current
        // best. A draw of 0.5 or less rejects the candidate, and null is possible even when tagged
        // objects exist.
        if (d < bestDistance && g != &source && engine::Random::stream("targeting").value() > 0.5f) {
            best = g;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::FindClosestRandom)
