/*
 * Assigns a clip to the audio source without starting playback.
 */
#include "statemachine/action/SetAudioClip.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetAudioClip::describe(NodeInfo<SetAudioClip>& t) {
    t.base<AudioSourceAction>();
    t.field("clip", &SetAudioClip::clip);
}

void SetAudioClip::Apply() {
    const std::string path = valueOf(clip);
    // An empty path clears the clip by passing null, and the clip lookup is skipped altogether.
    audio->setClip(path.empty() ? nullptr : clipAt(path));
}

void SetAudioClip::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetAudioClip)
