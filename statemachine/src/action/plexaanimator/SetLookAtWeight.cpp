/*
 * Sets the overall look-at weight and its body, head, eyes and clamp parts during the IK callback.
 */
#include "statemachine/action/plexaanimator/SetLookAtWeight.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetLookAtWeight::describe(NodeInfo<SetLookAtWeight>& t) {
    t.base<AnimatorAction>();
    t.field("weight", &SetLookAtWeight::weight);
    t.field("bodyWeight", &SetLookAtWeight::bodyWeight);
    t.field("headWeight", &SetLookAtWeight::headWeight);
    t.field("eyesWeight", &SetLookAtWeight::eyesWeight);
    t.field("clampWeight", &SetLookAtWeight::clampWeight);
}

void SetLookAtWeight::OnAnimatorIK(int) {
    if (!animator) return;
    // The arguments are positional and the order matters: swapping two weights would still compile
    // but would, for example, turn the body in place of the head.
    animator->setLookAtWeight(valueOf(weight), valueOf(bodyWeight), valueOf(headWeight), valueOf(eyesWeight),
                              valueOf(clampWeight));
}

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetLookAtWeight)
