/*
 * Takes the animator out of playback mode on entry, ending what StartPlayback began.
 */
#include "statemachine/action/plexaanimator/StopPlayback.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::PlexaAnimator {

void StopPlayback::describe(NodeInfo<StopPlayback>& t) {
    t.base<AnimatorAction>();
}

void StopPlayback::Apply() {
    animator->stopPlayback();
}

// As in StartPlayback, true leaves the action unfinished after applying.
void StopPlayback::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::StopPlayback)
