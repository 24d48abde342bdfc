/*
 * Collects the objects whose colliders overlap a sphere on the chosen layers, logs their names and
 * stores them as a list.
 */
#include "statemachine/action/OverlapSphere.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "statemachine/ListParameter.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void OverlapSphere::describe(NodeInfo<OverlapSphere>& t) {
    t.base<EveryFrameAction>();
    t.field("origin", &OverlapSphere::origin);
    t.field("radius", &OverlapSphere::radius);
    t.field("layerMask", &OverlapSphere::layerMask);
    t.field("hitGameObjects", &OverlapSphere::hitGameObjects);
}

void OverlapSphere::Act() {
    // A new list is built on each run, so one stored earlier is not altered, and finding nothing
    // stores an empty list.
    auto found = std::make_shared<ValueList>();
    for (engine::Collider* c : engine::Physics::overlapSphere(valueOf(origin), valueOf(radius), layerMask)) {
        engine::GameObject* g = c->gameObject();
        // Entries follow colliders, so an object with two colliders in the result is listed twice.
        found->emplace_back(engine::Ref<engine::Object>(g));
        ELOG_INFO("{}", g->name());
    }
    if (hitGameObjects) hitGameObjects->SetValue(found);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::OverlapSphere)
