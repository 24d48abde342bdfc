#pragma once
// Sets the IK rotation of `goal` to the rotation of the Euler angles `euler`.
// Its work belongs to the inverse-kinematics pass, which the runner never calls: at entry it
// only finds the animator. Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/Vector3Parameter.h"
#include "engine/anim/Avatar.h"

namespace StateMachine::Action::PlexaAnimator {

class SetIKRotation : public AnimatorAction {
public:
    static void describe(NodeInfo<SetIKRotation>& t);

    engine::AvatarIKGoal goal = engine::AvatarIKGoal::LeftFoot;
    std::unique_ptr<Vector3Parameter> euler = std::make_unique<Vector3Parameter>();

    void OnAnimatorIK(int layer) override;
};

}  // namespace StateMachine::Action::PlexaAnimator
