#pragma once
// Stores the full-path name hash of the current state on `layer` (0 on a layer the
// animator does not have).
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class GetPlayingState : public AnimatorAction {
public:
    static void describe(NodeInfo<GetPlayingState>& t);

    std::unique_ptr<IntParameter> layer = std::make_unique<IntParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
