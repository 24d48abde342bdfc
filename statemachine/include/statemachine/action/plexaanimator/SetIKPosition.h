#pragma once
// Places the IK position of `goal` at `target`'s position when `target` is in use and
// holds a scene object, else at `position`.
// Its work belongs to the inverse-kinematics pass, which the runner never calls: at entry it
// only finds the animator. Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/Vector3Parameter.h"
#include "engine/anim/Avatar.h"

namespace StateMachine::Action::PlexaAnimator {

class SetIKPosition : public AnimatorAction {
public:
    static void describe(NodeInfo<SetIKPosition>& t);

    engine::AvatarIKGoal goal = engine::AvatarIKGoal::LeftFoot;
    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();

    void OnAnimatorIK(int layer) override;
};

}  // namespace StateMachine::Action::PlexaAnimator
