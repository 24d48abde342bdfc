/*
 * Tests the line between two points against the chosen layers and stores distance, normal, point
 * and object of the hit.
 */
#include "statemachine/action/Linecast.h"

#include "HitFields.h"
#include "engine/physics/Physics.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Linecast::describe(NodeInfo<Linecast>& t) {
    t.base<EveryFrameAction>();
    t.field("start", &Linecast::start);
    t.field("end", &Linecast::end);
    t.field("layerMask", &Linecast::layerMask);
    t.field("hitDistance", &Linecast::hitDistance);
    t.field("hitNormal", &Linecast::hitNormal);
    t.field("hitPoint", &Linecast::hitPoint);
    t.field("hitGameObject", &Linecast::hitGameObject);
}

void Linecast::Act() {
    engine::RaycastHit h;
    const bool hit = engine::Physics::linecast(valueOf(start), valueOf(end), h, layerMask);
    // A miss writes nothing, so the fields still hold the last hit and do not by themselves show
    // whether the line is blocked now.
    if (hit) writeHit(h, hitDistance, hitNormal, hitPoint, hitGameObject);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Linecast)
