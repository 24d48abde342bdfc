/*
 * Sets the rotation of an IK goal from Euler angles during the IK callback.
 */
#include "statemachine/action/plexaanimator/SetIKRotation.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetIKRotation::describe(NodeInfo<SetIKRotation>& t) {
    t.base<AnimatorAction>();
    t.field("goal", &SetIKRotation::goal);
    t.field("euler", &SetIKRotation::euler);
}

void SetIKRotation::OnAnimatorIK(int) {
    if (!animator) return;
    // The animator takes a quaternion, so the angles are converted on each callback and follow
    // changes to the variable.
    animator->setIKRotation(goal, engine::Quat::euler(valueOf(euler)));
}

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetIKRotation)
