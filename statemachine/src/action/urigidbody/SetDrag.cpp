/*
 * Copies a parameter into a rigidbody's drag on entry and again on updates.
 */
#include "statemachine/action/urigidbody/SetDrag.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void SetDrag::describe(NodeInfo<SetDrag>& t) {
    t.base<RigidbodyAction>();
    t.field("drag", &SetDrag::drag);
    t.field("everyFrame", &SetDrag::everyFrame);
}

void SetDrag::Apply() {
    rigidbody->drag = valueOf(drag);
}

// With everyFrame false, EnterAndApply calls Finish straight after the first write; otherwise the
// action is left running.
void SetDrag::OnEnter() { EnterAndApply(everyFrame); }

void SetDrag::OnUpdate() {
    if (rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::SetDrag)
