/*
 * Reads a rigidbody's velocity at a world point and writes it to store, first on entry and then on
 * updates.
 */
#include "statemachine/action/urigidbody/GetPointVelocity.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void GetPointVelocity::describe(NodeInfo<GetPointVelocity>& t) {
    t.base<RigidbodyAction>();
    t.field("worldPoint", &GetPointVelocity::worldPoint);
    t.field("store", &GetPointVelocity::store);
    t.field("everyFrame", &GetPointVelocity::everyFrame);
}

// worldPoint is read anew on each call, so a moving point is followed. The caller must make sure
// rigidbody is set.
void GetPointVelocity::Apply() {
    writeTo(store, rigidbody->getPointVelocity(valueOf(worldPoint)));
}

void GetPointVelocity::OnEnter() { EnterAndApply(everyFrame); }

void GetPointVelocity::OnUpdate() {
    if (rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::GetPointVelocity)
