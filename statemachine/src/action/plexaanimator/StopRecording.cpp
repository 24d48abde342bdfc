/*
 * Ends the animator's recording on entry and stores its start and stop times.
 */
#include "statemachine/action/plexaanimator/StopRecording.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void StopRecording::describe(NodeInfo<StopRecording>& t) {
    t.base<AnimatorAction>();
    t.field("recorderStartTime", &StopRecording::recorderStartTime);
    t.field("recorderStopTime", &StopRecording::recorderStopTime);
}

void StopRecording::Apply() {
    animator->stopRecording();
    // The times are read after stopRecording(), so they describe the ended recording; reading them
    // earlier could miss its final stop time.
    writeTo(recorderStartTime, animator->recorderStartTime());
    writeTo(recorderStopTime, animator->recorderStopTime());
}

void StopRecording::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::StopRecording)
