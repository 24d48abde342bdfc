/*
 * Casts a ray with the current field values and, on a hit, passes the hit record to writeHit
 * together with the four output fields.
 */
#include "statemachine/action/Raycast.h"

#include "HitFields.h"
#include "engine/physics/Physics.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Raycast::describe(NodeInfo<Raycast>& t) {
    t.base<EveryFrameAction>();
    t.field("origin", &Raycast::origin);
    t.field("direction", &Raycast::direction);
    t.field("distance", &Raycast::distance);
    t.field("layerMask", &Raycast::layerMask);
    t.field("hitDistance", &Raycast::hitDistance);
    t.field("hitNormal", &Raycast::hitNormal);
    t.field("hitPoint", &Raycast::hitPoint);
    t.field("hitGameObject", &Raycast::hitGameObject);
}

void Raycast::Act() {
    engine::RaycastHit h;
    const bool hit = engine::Physics::raycast(valueOf(origin), valueOf(direction), h, valueOf(distance), layerMask);
    // A miss writes nothing, so the outputs keep what an earlier hit or another action left in
    // them.
    if (hit) writeHit(h, hitDistance, hitNormal, hitPoint, hitGameObject);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Raycast)
