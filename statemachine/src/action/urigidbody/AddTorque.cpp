/*
 * Pushes a rigidbody with addTorque on entry and, while everyFrame is set, again on fixed updates.
 */
#include "statemachine/action/urigidbody/AddTorque.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void AddTorque::describe(NodeInfo<AddTorque>& t) {
    t.base<RigidbodyAction>();
    t.field("torque", &AddTorque::torque);
    t.field("mode", &AddTorque::mode);
    t.field("everyFrame", &AddTorque::everyFrame);
}

void AddTorque::Apply() {
    rigidbody->addTorque(valueOf(torque), mode);
}

// The inherited EnterAndApply finds the rigidbody before it calls Apply, so rigidbody need not be
// set before entry.
void AddTorque::OnEnter() { EnterAndApply(everyFrame); }

void AddTorque::OnFixedUpdate() {
    if (everyFrame && rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::AddTorque)
