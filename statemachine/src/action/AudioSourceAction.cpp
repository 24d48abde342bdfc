/*
 * Shared base for actions on an audio source: OnEnter looks the component up and keeps it in
 * audio, and EnterAndApply adds the subclass's Apply and the finish.
 */
#include "statemachine/action/AudioSourceAction.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void AudioSourceAction::describe(NodeInfo<AudioSourceAction>& t) {
    t.base<StateAction>();
    t.field("gameObject", &AudioSourceAction::gameObject);
}

void AudioSourceAction::OnEnter() {
    audio = engine::Ref<engine::AudioSource>(static_cast<engine::AudioSource*>(
        requireComponent(*this, gameObject.get(), engine::typeOf<engine::AudioSource>(), "AudioSource",
                         " Action disabled!If you added the component in the same state, create a new state to run this action.")));
}

void AudioSourceAction::EnterAndApply(bool keepRunning) {
    // The qualified call skips virtual dispatch, so a subclass's OnEnter can call EnterAndApply
    // without ending up in itself again.
    AudioSourceAction::OnEnter();
    if (!enabled) return;
    Apply();
    // With keepRunning the action stays unfinished after Apply, which leaves the finish to the
    // subclass.
    if (!keepRunning) Finish();
}

std::shared_ptr<const engine::AudioClip> AudioSourceAction::clipAt(const std::string& path) {
    return engine::AudioSystem::of(engine::World::current()).clip(path);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::AudioSourceAction)
