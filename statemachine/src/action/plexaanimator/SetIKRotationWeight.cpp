/*
 * Sets how strongly an IK goal's rotation applies, separately from its position weight.
 */
#include "statemachine/action/plexaanimator/SetIKRotationWeight.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetIKRotationWeight::describe(NodeInfo<SetIKRotationWeight>& t) {
    t.base<AnimatorAction>();
    t.field("goal", &SetIKRotationWeight::goal);
    t.field("value", &SetIKRotationWeight::value);
}

// The callback's integer argument is ignored, so each call writes the same goal and weight
// whatever is passed in.
void SetIKRotationWeight::OnAnimatorIK(int) {
    if (!animator) return;
    animator->setIKRotationWeight(goal, valueOf(value));
}

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetIKRotationWeight)
