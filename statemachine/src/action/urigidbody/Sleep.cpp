/*
 * Puts a rigidbody to sleep once, when the action is entered.
 */
#include "statemachine/action/urigidbody/Sleep.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void Sleep::describe(NodeInfo<Sleep>& t) {
    t.base<RigidbodyAction>();
}

void Sleep::Apply() {
    rigidbody->sleep();
}

// Passing true makes EnterAndApply skip Finish after the call.
void Sleep::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::Sleep)
