/*
 * Assigns the chosen rolloff mode to the audio source; mode is used directly rather than read
 * through valueOf like the parameters of other audio actions.
 */
#include "statemachine/action/SetRolloffMode.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetRolloffMode::describe(NodeInfo<SetRolloffMode>& t) {
    t.base<AudioSourceAction>();
    t.field("mode", &SetRolloffMode::mode);
}

void SetRolloffMode::Apply() {
    audio->rolloffMode = mode;
}

void SetRolloffMode::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetRolloffMode)
