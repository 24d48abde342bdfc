/*
 * Asks a rigidbody for the point on its bounds closest to a given position and writes the answer
 * to store, on entry and on later updates.
 */
#include "statemachine/action/urigidbody/GetClosestPointOnBounds.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void GetClosestPointOnBounds::describe(NodeInfo<GetClosestPointOnBounds>& t) {
    t.base<RigidbodyAction>();
    t.field("position", &GetClosestPointOnBounds::position);
    t.field("store", &GetClosestPointOnBounds::store);
    t.field("everyFrame", &GetClosestPointOnBounds::everyFrame);
}

void GetClosestPointOnBounds::Apply() {
    writeTo(store, rigidbody->closestPointOnBounds(valueOf(position)));
}

void GetClosestPointOnBounds::OnEnter() { EnterAndApply(everyFrame); }

// Only the rigidbody is tested here. The everyFrame flag is used on entry alone, where it decides
// whether EnterAndApply calls Finish.
void GetClosestPointOnBounds::OnUpdate() {
    if (rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::GetClosestPointOnBounds)
