/*
 * Apply has no arguments, so the pitch reaches it through the value parameter, which is allocated
 * together with the action.
 */
#pragma once
// Sets the source's pitch.
#include "statemachine/action/AudioSourceAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetPitch : public AudioSourceAction {
public:
    static void describe(NodeInfo<SetPitch>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action
