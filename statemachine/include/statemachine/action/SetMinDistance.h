#pragma once
// Sets the distance within which the sound is heard at full volume.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetMinDistance : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetMinDistance>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action
