#pragma once
// Stores the animator's avatar (none without one).
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"

namespace StateMachine::Action::PlexaAnimator {

class GetAvatar : public AnimatorAction {
public:
    static void describe(NodeInfo<GetAvatar>& t);

    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
