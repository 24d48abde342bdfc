/*
 * Wakes a rigidbody once, when the action is entered.
 */
#include "statemachine/action/urigidbody/WakeUp.h"

#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::URigidbody {

void WakeUp::describe(NodeInfo<WakeUp>& t) {
    t.base<RigidbodyAction>();
}

void WakeUp::Apply() {
    rigidbody->wakeUp();
}

// Passing true makes EnterAndApply skip Finish after the call.
void WakeUp::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::WakeUp)
