/*
 * Fires a trigger parameter on the animator.
 */
#include "statemachine/action/plexaanimator/SetTrigger.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetTrigger::describe(NodeInfo<SetTrigger>& t) {
    t.base<AnimatorAction>();
    t.field("parameter", &SetTrigger::parameter);
    t.field("everyFrame", &SetTrigger::everyFrame);
}

void SetTrigger::Apply() {
    animator->setTrigger(valueOf(parameter));
}

// With everyFrame the trigger is set again on later updates, so one consumed by a transition is
// armed once more while the action runs.
void SetTrigger::OnEnter() { EnterAndApply(everyFrame); }

void SetTrigger::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetTrigger)
