/*
 * Pushes a rigidbody with addRelativeTorque, once when the action is entered and, if everyFrame is
 * set, again in OnFixedUpdate.
 */
#include "statemachine/action/urigidbody/AddRelativeTorque.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void AddRelativeTorque::describe(NodeInfo<AddRelativeTorque>& t) {
    t.base<RigidbodyAction>();
    t.field("torque", &AddRelativeTorque::torque);
    t.field("mode", &AddRelativeTorque::mode);
    t.field("everyFrame", &AddRelativeTorque::everyFrame);
}

void AddRelativeTorque::Apply() {
    rigidbody->addRelativeTorque(valueOf(torque), mode);
}

void AddRelativeTorque::OnEnter() { EnterAndApply(everyFrame); }

// Apply dereferences rigidbody unchecked, so it is tested here. Torque is read again on each call
// and may change between steps.
void AddRelativeTorque::OnFixedUpdate() {
    if (everyFrame && rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::AddRelativeTorque)
