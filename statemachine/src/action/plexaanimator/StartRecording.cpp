/*
 * Starts recording on the animator when the state is entered.
 */
#include "statemachine/action/plexaanimator/StartRecording.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void StartRecording::describe(NodeInfo<StartRecording>& t) {
    t.base<AnimatorAction>();
    t.field("frameCount", &StartRecording::frameCount);
}

void StartRecording::Apply() {
    // The frame count is read just once, on entry, so later changes to the variable do not affect
    // a recording under way.
    animator->startRecording(valueOf(frameCount));
}

void StartRecording::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::StartRecording)
