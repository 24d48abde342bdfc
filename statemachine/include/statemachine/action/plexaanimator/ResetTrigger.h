#pragma once
// Clears the animator's trigger, once per entry.
// Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class ResetTrigger : public AnimatorAction {
public:
    static void describe(NodeInfo<ResetTrigger>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
