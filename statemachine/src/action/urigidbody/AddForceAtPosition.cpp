/*
 * Applies a force at a given point to the rigidbody held by RigidbodyAction, on entry and, with
 * everyFrame set, on each fixed update.
 */
#include "statemachine/action/urigidbody/AddForceAtPosition.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void AddForceAtPosition::describe(NodeInfo<AddForceAtPosition>& t) {
    t.base<RigidbodyAction>();
    t.field("force", &AddForceAtPosition::force);
    t.field("position", &AddForceAtPosition::position);
    t.field("mode", &AddForceAtPosition::mode);
    t.field("everyFrame", &AddForceAtPosition::everyFrame);
}

void AddForceAtPosition::Apply() {
    rigidbody->addForceAtPosition(valueOf(force), valueOf(position), mode);
}

void AddForceAtPosition::OnEnter() { EnterAndApply(everyFrame); }

void AddForceAtPosition::OnFixedUpdate() {
    // Apply uses rigidbody without a check, so it is tested here; the everyFrame test keeps a
    // one-time force from being applied again.
    if (everyFrame && rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::AddForceAtPosition)
