/*
 * Copies a parameter into a rigidbody's angularDrag on entry, and again on updates while the
 * rigidbody exists.
 */
#include "statemachine/action/urigidbody/SetAngularDrag.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void SetAngularDrag::describe(NodeInfo<SetAngularDrag>& t) {
    t.base<RigidbodyAction>();
    t.field("angularDrag", &SetAngularDrag::angularDrag);
    t.field("everyFrame", &SetAngularDrag::everyFrame);
}

void SetAngularDrag::Apply() {
    rigidbody->angularDrag = valueOf(angularDrag);
}

void SetAngularDrag::OnEnter() { EnterAndApply(everyFrame); }

// Writing again on each update overrides changes made elsewhere in between and picks up a new
// parameter value.
void SetAngularDrag::OnUpdate() {
    if (rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::SetAngularDrag)
