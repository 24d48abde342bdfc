/*
 * Puts the animator into playback mode on entry.
 */
#include "statemachine/action/plexaanimator/StartPlayback.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::PlexaAnimator {

void StartPlayback::describe(NodeInfo<StartPlayback>& t) {
    t.base<AnimatorAction>();
}

void StartPlayback::Apply() {
    animator->startPlayback();
}

// The true argument means EnterAndApply applies once and leaves out Finish().
void StartPlayback::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::StartPlayback)
