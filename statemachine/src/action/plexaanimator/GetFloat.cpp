/*
 * Copies a float animator parameter into a state variable, once or on continued updates.
 */
#include "statemachine/action/plexaanimator/GetFloat.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void GetFloat::describe(NodeInfo<GetFloat>& t) {
    t.base<AnimatorAction>();
    t.field("parameter", &GetFloat::parameter);
    t.field("store", &GetFloat::store);
    t.field("everyFrame", &GetFloat::everyFrame);
}

void GetFloat::Apply() {
    // Reads the parameter's present value, so while SetFloat is damping it this can differ from
    // the value being aimed for.
    writeTo(store, animator->getFloat(valueOf(parameter)));
}

void GetFloat::OnEnter() { EnterAndApply(everyFrame); }

void GetFloat::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::GetFloat)
