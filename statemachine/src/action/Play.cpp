/*
 * Starts the audio source, on entry, through Apply.
 */
#include "statemachine/action/Play.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Play::describe(NodeInfo<Play>& t) {
    t.base<AudioSourceAction>();
    t.field("delay", &Play::delay);
}

void Play::Apply() {
    const float d = valueOf(delay);
    // Only a positive delay is scheduled; zero, a negative number or NaN falls through to
    // immediate playback.
    if (d > 0) audio->playDelayed(d);
    else audio->play();
}

void Play::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Play)
