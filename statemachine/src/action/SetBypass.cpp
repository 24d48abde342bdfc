/*
 * Sets the three bypass switches of the audio source together. All of them are written each time
 * Apply runs, so a single one cannot be left as it was by this action.
 */
#include "statemachine/action/SetBypass.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetBypass::describe(NodeInfo<SetBypass>& t) {
    t.base<AudioSourceAction>();
    t.field("bypassEffects", &SetBypass::bypassEffects);
    t.field("bypassListenerEffects", &SetBypass::bypassListenerEffects);
    t.field("bypassReverbZones", &SetBypass::bypassReverbZones);
}

void SetBypass::Apply() {
    audio->bypassEffects = valueOf(bypassEffects);
    audio->bypassListenerEffects = valueOf(bypassListenerEffects);
    audio->bypassReverbZones = valueOf(bypassReverbZones);
}

void SetBypass::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetBypass)
