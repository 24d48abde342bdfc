/*
 * Copies a parameter into a rigidbody's mass on entry and again on updates.
 */
#include "statemachine/action/urigidbody/SetMass.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void SetMass::describe(NodeInfo<SetMass>& t) {
    t.base<RigidbodyAction>();
    t.field("mass", &SetMass::mass);
    t.field("everyFrame", &SetMass::everyFrame);
}

// The value is passed on without a range check, and rigidbody must be set, as both callers make
// sure.
void SetMass::Apply() {
    rigidbody->mass = valueOf(mass);
}

void SetMass::OnEnter() { EnterAndApply(everyFrame); }

void SetMass::OnUpdate() {
    if (rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::SetMass)
