#pragma once
// Sets the animator's bool parameter.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/BoolParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class SetBool : public AnimatorAction {
public:
    static void describe(NodeInfo<SetBool>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
