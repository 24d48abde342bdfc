/*
 * Copies a boolean animator parameter into a state variable.
 */
#include "statemachine/action/plexaanimator/GetBool.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void GetBool::describe(NodeInfo<GetBool>& t) {
    t.base<AnimatorAction>();
    t.field("parameter", &GetBool::parameter);
    t.field("store", &GetBool::store);
    t.field("everyFrame", &GetBool::everyFrame);
}

void GetBool::Apply() {
    // The parameter is looked up again on each call, so changing its variable while everyFrame is
    // on switches which parameter is read.
    writeTo(store, animator->getBool(valueOf(parameter)));
}

void GetBool::OnEnter() { EnterAndApply(everyFrame); }

void GetBool::OnUpdate() { ApplyAgain(); }

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::GetBool)
