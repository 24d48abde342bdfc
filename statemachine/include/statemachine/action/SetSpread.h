#pragma once
// Sets the spread angle of the 3D sound, in degrees.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetSpread : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetSpread>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action
