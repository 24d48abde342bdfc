/*
 * Clears a trigger parameter on the animator, undoing a SetTrigger that has not yet been consumed.
 */
#include "statemachine/action/plexaanimator/ResetTrigger.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void ResetTrigger::describe(NodeInfo<ResetTrigger>& t) {
    t.base<AnimatorAction>();
    t.field("parameter", &ResetTrigger::parameter);
}

void ResetTrigger::Apply() {
    animator->resetTrigger(valueOf(parameter));
}

// Applied on entry, with true holding back the Finish() call in EnterAndApply.
void ResetTrigger::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::ResetTrigger)
