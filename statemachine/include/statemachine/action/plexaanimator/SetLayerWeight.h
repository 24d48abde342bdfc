#pragma once
// Sets the weight of animator layer `layer`.
// With `everyFrame` again at every step.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class SetLayerWeight : public AnimatorAction {
public:
    static void describe(NodeInfo<SetLayerWeight>& t);

    std::unique_ptr<IntParameter> layer = std::make_unique<IntParameter>();
    std::unique_ptr<FloatParameter> weight = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
