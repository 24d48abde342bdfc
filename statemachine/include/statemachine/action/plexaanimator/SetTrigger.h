#pragma once
// Sets the animator's trigger.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class SetTrigger : public AnimatorAction {
public:
    static void describe(NodeInfo<SetTrigger>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
