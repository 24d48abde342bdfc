/*
 * Writes a float animator parameter, either at once or eased over a damping time.
 */
#include "statemachine/action/plexaanimator/SetFloat.h"

#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetFloat::describe(NodeInfo<SetFloat>& t) {
    t.base<AnimatorAction>();
    t.field("parameter", &SetFloat::parameter);
    t.field("dampTime", &SetFloat::dampTime);
    t.field("value", &SetFloat::value);
    t.field("everyFrame", &SetFloat::everyFrame);
}

void SetFloat::Apply() {
    const float damp = valueOf(dampTime);
    // A zero or negative damp time sets the value directly. Damping moves part of the way per
    // call, scaled by the frame's delta time, so everyFrame is needed for the parameter to keep
    // approaching the value.
    if (damp > 0)
        animator->setFloat(valueOf(parameter), valueOf(value), damp, static_cast<float>(engine::Time::deltaTime()));
    else
        animator->setFloat(valueOf(parameter), valueOf(value));
}

void SetFloat::OnEnter() { EnterAndApply(everyFrame); }

void SetFloat::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetFloat)
