/*
 * Copies a flag to the audio source's mute setting, with entry going through the base's
 * EnterAndApply.
 */
#include "statemachine/action/Mute.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Mute::describe(NodeInfo<Mute>& t) {
    t.base<AudioSourceAction>();
    t.field("mute", &Mute::mute);
}

void Mute::Apply() {
    // The audio reference must be set before this runs.
    audio->mute = valueOf(mute);
}

void Mute::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Mute)
