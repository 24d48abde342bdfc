/*
 * Evaluates the value parameter and assigns it to the audio source's pitch as it stands, without
 * clamping; OnEnter passes control to the inherited EnterAndApply.
 */
#include "statemachine/action/SetPitch.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetPitch::describe(NodeInfo<SetPitch>& t) {
    t.base<AudioSourceAction>();
    t.field("value", &SetPitch::value);
}

void SetPitch::Apply() {
    audio->pitch = valueOf(value);
}

void SetPitch::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetPitch)
