#pragma once
// Sets the source's clip to the one whose audio path is in `clip` (none for an empty path).
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class SetAudioClip : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetAudioClip>& t);

    std::unique_ptr<StringParameter> clip = std::make_unique<StringParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action
