/*
 * Plays a clip through the audio source with its own volume scale, using playOneShot. Unlike
 * PlayRandom, it does not call setClip, so it assigns no clip to the source.
 */
#include "statemachine/action/PlayOneShot.h"

#include "engine/audio/AudioSource.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void PlayOneShot::describe(NodeInfo<PlayOneShot>& t) {
    t.base<AudioSourceAction>();
    t.field("clip", &PlayOneShot::clip);
    t.field("volumeScale", &PlayOneShot::volumeScale);
}

void PlayOneShot::Apply() {
    audio->playOneShot(clipAt(valueOf(clip)), valueOf(volumeScale));
}

void PlayOneShot::OnEnter() { EnterAndApply(false); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::PlayOneShot)
