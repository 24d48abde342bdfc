#pragma once
// Sets the animator's float parameter; with a `dampTime` above 0 it moves the parameter
// towards `value` by one frame's worth of damping (the last frame's duration) instead.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class SetFloat : public AnimatorAction {
public:
    static void describe(NodeInfo<SetFloat>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    std::unique_ptr<FloatParameter> dampTime = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
