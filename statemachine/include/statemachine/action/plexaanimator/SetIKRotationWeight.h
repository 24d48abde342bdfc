#pragma once
// Sets the IK rotation weight of `goal`.
// Its work belongs to the inverse-kinematics pass, which the runner never calls: at entry it
// only finds the animator. Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/FloatParameter.h"
#include "engine/anim/Avatar.h"

namespace StateMachine::Action::PlexaAnimator {

class SetIKRotationWeight : public AnimatorAction {
public:
    static void describe(NodeInfo<SetIKRotationWeight>& t);

    engine::AvatarIKGoal goal = engine::AvatarIKGoal::LeftFoot;
    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();

    void OnAnimatorIK(int layer) override;
};

}  // namespace StateMachine::Action::PlexaAnimator
