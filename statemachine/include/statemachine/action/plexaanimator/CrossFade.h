#pragma once
// Cross-fades on `layer` into the state named `stateName` over `transitionDuration`, a share
// of the current state's length.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"
#include "statemachine/StringParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class CrossFade : public AnimatorAction {
public:
    static void describe(NodeInfo<CrossFade>& t);

    std::unique_ptr<IntParameter> layer = std::make_unique<IntParameter>();
    std::unique_ptr<StringParameter> stateName = std::make_unique<StringParameter>();
    std::unique_ptr<FloatParameter> transitionDuration = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
