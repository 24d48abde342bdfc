/*
 * Sets the maximum distance of the audio source from value when Apply runs, leaving its other
 * settings, such as loop and Doppler level, as they are.
 */
#include "statemachine/action/SetMaxDistance.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetMaxDistance::describe(NodeInfo<SetMaxDistance>& t) {
    t.base<AudioSourceAction>();
    t.field("value", &SetMaxDistance::value);
}

void SetMaxDistance::Apply() {
    audio->maxDistance = valueOf(value);
}

void SetMaxDistance::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetMaxDistance)
