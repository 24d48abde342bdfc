#pragma once
// Sets the source's volume, heard at once by what it plays.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetVolume : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetVolume>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action
