/*
 * Writes a state variable into a boolean animator parameter, once or repeatedly.
 */
#include "statemachine/action/plexaanimator/SetBool.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetBool::describe(NodeInfo<SetBool>& t) {
    t.base<AnimatorAction>();
    t.field("parameter", &SetBool::parameter);
    t.field("value", &SetBool::value);
    t.field("everyFrame", &SetBool::everyFrame);
}

void SetBool::Apply() {
    animator->setBool(valueOf(parameter), valueOf(value));
}

// Use everyFrame when the variable may change during the state; without it the value seen on entry
// is the one that sticks.
void SetBool::OnEnter() { EnterAndApply(everyFrame); }

void SetBool::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetBool)
