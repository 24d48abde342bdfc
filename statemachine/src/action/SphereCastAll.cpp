/*
 * Sweeps a sphere along a ray and stores the game objects it hits as a list, logging each one's
 * name. Objects are added per hit without removing duplicates.
 */
#include "statemachine/action/SphereCastAll.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "statemachine/ListParameter.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SphereCastAll::describe(NodeInfo<SphereCastAll>& t) {
    t.base<EveryFrameAction>();
    t.field("origin", &SphereCastAll::origin);
    t.field("radius", &SphereCastAll::radius);
    t.field("direction", &SphereCastAll::direction);
    t.field("distance", &SphereCastAll::distance);
    t.field("layerMask", &SphereCastAll::layerMask);
    t.field("hitGameObjects", &SphereCastAll::hitGameObjects);
}

void SphereCastAll::Act() {
    // A new list is built on each run, so a list stored earlier is not modified.
    auto found = std::make_shared<ValueList>();
    // Normalizing leaves only the direction's heading; the distance parameter alone sets the
    // reach.
    const engine::Ray ray{valueOf(origin), valueOf(direction).normalized()};
    for (const engine::RaycastHit& h : engine::Physics::sphereCastAll(ray, valueOf(radius), valueOf(distance), layerMask)) {
        engine::Transform* t = h.transform();
        engine::GameObject* g = t ? t->gameObject() : nullptr;
        // Hits that lead to no game object are left out of both list and log.
        if (!g) continue;
        found->emplace_back(engine::Ref<engine::Object>(g));
        ELOG_INFO("{}", g->name());
    }
    // Stored even when empty, which replaces the hits of an earlier run.
    if (hitGameObjects) hitGameObjects->SetValue(found);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SphereCastAll)
