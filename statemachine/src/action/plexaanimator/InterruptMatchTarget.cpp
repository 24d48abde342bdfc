/*
 * Interrupts the animator's target matching on entry, passing on whether the match should be
 * completed.
 */
#include "statemachine/action/plexaanimator/InterruptMatchTarget.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void InterruptMatchTarget::describe(NodeInfo<InterruptMatchTarget>& t) {
    t.base<AnimatorAction>();
    t.field("completeMatch", &InterruptMatchTarget::completeMatch);
}

void InterruptMatchTarget::Apply() {
    animator->interruptMatchTarget(valueOf(completeMatch));
}

// Passing true makes EnterAndApply skip its Finish() call, so this action does not report
// completion from here.
void InterruptMatchTarget::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::InterruptMatchTarget)
