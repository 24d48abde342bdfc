/*
 * Finds the Rigidbody that the derived actions work on and gives them a shared entry sequence:
 * look up, apply once, then finish or keep running.
 */
#include "statemachine/action/urigidbody/RigidbodyAction.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::URigidbody {

void RigidbodyAction::describe(NodeInfo<RigidbodyAction>& t) {
    t.base<StateAction>();
    t.field("gameObject", &RigidbodyAction::gameObject);
}

void RigidbodyAction::OnEnter() {
    rigidbody = engine::Ref<engine::Rigidbody>(static_cast<engine::Rigidbody*>(
        requireComponent(*this, gameObject.get(), engine::typeOf<engine::Rigidbody>(), "Rigidbody",
                         " Action disabled! If you added the component in the same state, create a new state to run this action.")));
}

void RigidbodyAction::EnterAndApply(bool keepRunning) {
    // The qualified name is needed: derived OnEnter overrides call EnterAndApply, so a virtual
    // call here would recurse without end.
    RigidbodyAction::OnEnter();
    // The lookup must come first, as a failed one can disable the action and Apply needs the
    // rigidbody.
    if (!enabled) return;
    Apply();
    if (!keepRunning) Finish();
}

}  // namespace StateMachine::Action::URigidbody

ENGINE_DESCRIBED(StateMachine::Action::URigidbody::RigidbodyAction)
