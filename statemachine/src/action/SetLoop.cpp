/*
 * Sets whether the audio source loops. It neither starts nor stops playback; Play and Pause do
 * that.
 */
#include "statemachine/action/SetLoop.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetLoop::describe(NodeInfo<SetLoop>& t) {
    t.base<AudioSourceAction>();
    t.field("value", &SetLoop::value);
}

void SetLoop::Apply() {
    audio->loop = valueOf(value);
}

void SetLoop::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetLoop)
