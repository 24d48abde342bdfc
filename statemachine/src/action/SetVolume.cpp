/*
 * Evaluates the value parameter and passes it to the audio source through setVolume, a setter call
 * rather than a direct field write.
 */
#include "statemachine/action/SetVolume.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetVolume::describe(NodeInfo<SetVolume>& t) {
    t.base<AudioSourceAction>();
    t.field("value", &SetVolume::value);
}

void SetVolume::Apply() {
    audio->setVolume(valueOf(value));
}

void SetVolume::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetVolume)
