/*
 * Copies a flag to the audio source's ignoreListenerVolume setting, with entry going through the
 * base's EnterAndApply.
 */
#include "statemachine/action/IgnoreListenerVolume.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void IgnoreListenerVolume::describe(NodeInfo<IgnoreListenerVolume>& t) {
    t.base<AudioSourceAction>();
    t.field("value", &IgnoreListenerVolume::value);
}

void IgnoreListenerVolume::Apply() {
    // The audio reference is used without a test, so it must be set before this runs.
    audio->ignoreListenerVolume = valueOf(value);
}

void IgnoreListenerVolume::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::IgnoreListenerVolume)
