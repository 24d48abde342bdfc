#pragma once
// Base of the actions that play sounds on a scene object's audio source or set it up. Its entry
// finds the source on `gameObject` (disabling the action with a warning when the object or the
// source is missing); members do their work in Apply and finish, all but `Pause`.
#include <memory>
#include <string>
#include "engine/Object.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace StateMachine::Action {

class AudioSourceAction : public StateAction {
public:
    static void describe(NodeInfo<AudioSourceAction>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    engine::Ref<engine::AudioSource> audio;  // runtime: found at entry

    void OnEnter() override;

protected:
    AudioSourceAction() = default;
    virtual void Apply() {}
    // A member's entry: the source's lookup, then Apply, then Finish unless `keepRunning`.
    void EnterAndApply(bool keepRunning);
    // The clip of an audio path (audio clips are not engine objects: fields name them by path).
    static std::shared_ptr<const engine::AudioClip> clipAt(const std::string& path);
};

}  // namespace StateMachine::Action
