/*
 * Writes a state variable into an integer animator parameter, on entry and optionally on updates.
 */
#include "statemachine/action/plexaanimator/SetInt.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetInt::describe(NodeInfo<SetInt>& t) {
    t.base<AnimatorAction>();
    t.field("parameter", &SetInt::parameter);
    t.field("value", &SetInt::value);
    t.field("everyFrame", &SetInt::everyFrame);
}

void SetInt::Apply() {
    // Both the parameter and the value are read afresh, so a later update can write to a different
    // parameter.
    animator->setInteger(valueOf(parameter), valueOf(value));
}

void SetInt::OnEnter() { EnterAndApply(everyFrame); }

void SetInt::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetInt)
