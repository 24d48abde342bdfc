/*
 * Applies a force through addRelativeForce, which takes it in the body's own axes, unlike
 * AddForce; it acts on entry and can repeat.
 */
#include "statemachine/action/urigidbody/AddRelativeForce.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void AddRelativeForce::describe(NodeInfo<AddRelativeForce>& t) {
    t.base<RigidbodyAction>();
    t.field("force", &AddRelativeForce::force);
    t.field("mode", &AddRelativeForce::mode);
    t.field("everyFrame", &AddRelativeForce::everyFrame);
}

void AddRelativeForce::Apply() {
    rigidbody->addRelativeForce(valueOf(force), mode);
}

void AddRelativeForce::OnEnter() { EnterAndApply(everyFrame); }

void AddRelativeForce::OnFixedUpdate() {
    // With everyFrame off, the push from OnEnter stays the only one, and a missing rigidbody is
    // skipped.
    if (everyFrame && rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::AddRelativeForce)
