/*
 * Evaluates the value parameter and assigns it to the audio source's spread unchanged; OnEnter
 * leaves the entering work to the inherited EnterAndApply.
 */
#include "statemachine/action/SetSpread.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetSpread::describe(NodeInfo<SetSpread>& t) {
    t.base<AudioSourceAction>();
    t.field("value", &SetSpread::value);
}

void SetSpread::Apply() {
    audio->spread = valueOf(value);
}

void SetSpread::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetSpread)
