/*
 * Copies a boolean parameter into a rigidbody's isKinematic flag on entry and again on updates.
 */
#include "statemachine/action/urigidbody/SetKinematic.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void SetKinematic::describe(NodeInfo<SetKinematic>& t) {
    t.base<RigidbodyAction>();
    t.field("value", &SetKinematic::value);
    t.field("everyFrame", &SetKinematic::everyFrame);
}

// Writes the flag in both directions: a false value turns kinematic mode off, it does not leave it
// as it was.
void SetKinematic::Apply() {
    rigidbody->isKinematic = valueOf(value);
}

void SetKinematic::OnEnter() { EnterAndApply(everyFrame); }

void SetKinematic::OnUpdate() {
    if (rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::SetKinematic)
