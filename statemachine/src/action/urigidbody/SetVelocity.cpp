/*
 * Sets a rigidbody's velocity on entry and, while everyFrame is set, again on fixed updates.
 */
#include "statemachine/action/urigidbody/SetVelocity.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void SetVelocity::describe(NodeInfo<SetVelocity>& t) {
    t.base<RigidbodyAction>();
    t.field("velocity", &SetVelocity::velocity);
    t.field("everyFrame", &SetVelocity::everyFrame);
}

// This replaces the velocity instead of adding to it, so repeated calls hold the body at the given
// value.
void SetVelocity::Apply() {
    rigidbody->setVelocity(valueOf(velocity));
}

void SetVelocity::OnEnter() { EnterAndApply(everyFrame); }

void SetVelocity::OnFixedUpdate() {
    if (everyFrame && rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::SetVelocity)
