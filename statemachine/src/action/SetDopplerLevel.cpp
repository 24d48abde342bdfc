/*
 * Sets the Doppler level of the audio source, taking the value as it stands when Apply runs; no
 * range check is made here.
 */
#include "statemachine/action/SetDopplerLevel.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetDopplerLevel::describe(NodeInfo<SetDopplerLevel>& t) {
    t.base<AudioSourceAction>();
    t.field("dopplerLevel", &SetDopplerLevel::dopplerLevel);
}

void SetDopplerLevel::Apply() {
    audio->dopplerLevel = valueOf(dopplerLevel);
}

void SetDopplerLevel::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetDopplerLevel)
