#pragma once
// Sets the gaze weights: overall, body, head, eyes and clamp.
// Its work belongs to the inverse-kinematics pass, which the runner never calls: at entry it
// only finds the animator. Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::PlexaAnimator {

class SetLookAtWeight : public AnimatorAction {
public:
    static void describe(NodeInfo<SetLookAtWeight>& t);

    std::unique_ptr<FloatParameter> weight = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> bodyWeight = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> headWeight = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> eyesWeight = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> clampWeight = std::make_unique<FloatParameter>();

    void OnAnimatorIK(int layer) override;
};

}  // namespace StateMachine::Action::PlexaAnimator
