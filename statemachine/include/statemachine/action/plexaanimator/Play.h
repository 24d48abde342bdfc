#pragma once
// Plays the state whose name hash (short or full path) is `hash` from its start, on the first
// layer that has it.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class Play : public AnimatorAction {
public:
    static void describe(NodeInfo<Play>& t);

    std::unique_ptr<IntParameter> hash = std::make_unique<IntParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
