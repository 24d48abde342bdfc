/*
 * Sets how strongly an IK goal's position pulls, using the animator found on entry.
 */
#include "statemachine/action/plexaanimator/SetIKPositionWeight.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetIKPositionWeight::describe(NodeInfo<SetIKPositionWeight>& t) {
    t.base<AnimatorAction>();
    t.field("goal", &SetIKPositionWeight::goal);
    t.field("value", &SetIKPositionWeight::value);
}

void SetIKPositionWeight::OnAnimatorIK(int) {
    // The callback can do nothing until the base entry has found an animator, hence the null test.
    if (!animator) return;
    animator->setIKPositionWeight(goal, valueOf(value));
}

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetIKPositionWeight)
