/*
 * Evaluates the value parameter and stores it in the audio source's minDistance; Apply holds the
 * write, while OnEnter hands control to the inherited EnterAndApply.
 */
#include "statemachine/action/SetMinDistance.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetMinDistance::describe(NodeInfo<SetMinDistance>& t) {
    t.base<AudioSourceAction>();
    t.field("value", &SetMinDistance::value);
}

void SetMinDistance::Apply() {
    audio->minDistance = valueOf(value);
}

void SetMinDistance::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetMinDistance)
