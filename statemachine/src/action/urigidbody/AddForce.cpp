/*
 * Applies a force to the rigidbody held by RigidbodyAction, on entry and, with everyFrame set, on
 * each fixed update.
 */
#include "statemachine/action/urigidbody/AddForce.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void AddForce::describe(NodeInfo<AddForce>& t) {
    t.base<RigidbodyAction>();
    t.field("force", &AddForce::force);
    t.field("mode", &AddForce::mode);
    t.field("everyFrame", &AddForce::everyFrame);
}

void AddForce::Apply() {
    rigidbody->addForce(valueOf(force), mode);
}

void AddForce::OnEnter() { EnterAndApply(everyFrame); }

// Repeats in the fixed update, in step with physics and not with rendered frames, despite the name
// everyFrame.
void AddForce::OnFixedUpdate() {
    if (everyFrame && rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::AddForce)
