/*
 * Stops the audio source when the action is applied; it has no fields beyond those of its base.
 */
#include "statemachine/action/Stop.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Stop::describe(NodeInfo<Stop>& t) {
    t.base<AudioSourceAction>();
}

void Stop::Apply() {
    audio->stop();
}

void Stop::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Stop)
