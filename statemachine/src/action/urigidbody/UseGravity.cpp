/*
 * Copies a boolean parameter into a rigidbody's useGravity flag on entry and again on updates.
 */
#include "statemachine/action/urigidbody/UseGravity.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void UseGravity::describe(NodeInfo<UseGravity>& t) {
    t.base<RigidbodyAction>();
    t.field("useGravity", &UseGravity::useGravity);
    t.field("everyFrame", &UseGravity::everyFrame);
}

void UseGravity::Apply() {
    rigidbody->useGravity = valueOf(useGravity);
}

void UseGravity::OnEnter() { EnterAndApply(everyFrame); }

// The rigidbody found on entry is tested before each write, because Apply would otherwise
// dereference an empty reference.
void UseGravity::OnUpdate() {
    if (rigidbody) Apply();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::UseGravity)
