#pragma once
// Sets the distance beyond which the sound fades no more.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetMaxDistance : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetMaxDistance>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action
