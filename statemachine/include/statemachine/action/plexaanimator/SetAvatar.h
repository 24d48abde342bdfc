#pragma once
// Gives the animator the avatar held by `avatar` (none clears it). A value that is not an avatar
// is warned about once for the action's life and changes nothing.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"

namespace StateMachine::Action::PlexaAnimator {

class SetAvatar : public AnimatorAction {
public:
    static void describe(NodeInfo<SetAvatar>& t);

    std::unique_ptr<ObjectParameter> avatar = std::make_unique<ObjectParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
    bool warned_ = false;
};

}  // namespace StateMachine::Action::PlexaAnimator
