/*
 * Copies a flag to the audio source's ignoreListenerPause setting, with entry going through the
 * base's EnterAndApply.
 */
#include "statemachine/action/IgnoreListenerPause.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void IgnoreListenerPause::describe(NodeInfo<IgnoreListenerPause>& t) {
    t.base<AudioSourceAction>();
    t.field("value", &IgnoreListenerPause::value);
}

void IgnoreListenerPause::Apply() {
    // The audio reference is used without a test, so it must be set before this runs.
    audio->ignoreListenerPause = valueOf(value);
}

void IgnoreListenerPause::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::IgnoreListenerPause)
