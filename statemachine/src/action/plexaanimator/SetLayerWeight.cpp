/*
 * Sets the blend weight of one animator layer from state variables.
 */
#include "statemachine/action/plexaanimator/SetLayerWeight.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetLayerWeight::describe(NodeInfo<SetLayerWeight>& t) {
    t.base<AnimatorAction>();
    t.field("layer", &SetLayerWeight::layer);
    t.field("weight", &SetLayerWeight::weight);
    t.field("everyFrame", &SetLayerWeight::everyFrame);
}

void SetLayerWeight::Apply() {
    // The weight is written in one step, without easing; for a gradual blend, keep everyFrame on
    // and change the weight variable over time.
    animator->setLayerWeight(valueOf(layer), valueOf(weight));
}

void SetLayerWeight::OnEnter() { EnterAndApply(everyFrame); }

void SetLayerWeight::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetLayerWeight)
