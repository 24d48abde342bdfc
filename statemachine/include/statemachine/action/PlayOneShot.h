#pragma once
// Plays the clip whose audio path is in `clip` once over whatever the source plays, at its volume
// times `volumeScale`.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action {

class PlayOneShot : public AudioSourceAction {
public:
    static void describe(NodeInfo<PlayOneShot>& t);

    std::unique_ptr<StringParameter> clip = std::make_unique<StringParameter>();
    std::unique_ptr<FloatParameter> volumeScale = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action
