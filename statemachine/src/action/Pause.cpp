/*
 * Pauses the audio source. OnEnter only delegates to EnterAndApply, passing true where the other
 * audio actions here pass false.
 */
#include "statemachine/action/Pause.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Pause::describe(NodeInfo<Pause>& t) {
    t.base<AudioSourceAction>();
}

void Pause::Apply() {
    audio->pause();
}

void Pause::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Pause)
