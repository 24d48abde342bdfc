#pragma once
// Stops target matching, once per entry; with `completeMatch` the body part counts as
// brought to the target at once.
// Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class InterruptMatchTarget : public AnimatorAction {
public:
    static void describe(NodeInfo<InterruptMatchTarget>& t);

    std::unique_ptr<BoolParameter> completeMatch = std::make_unique<BoolParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
