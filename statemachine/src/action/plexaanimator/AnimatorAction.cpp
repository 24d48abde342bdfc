/*
 * Finds the Animator on the configured object and gives the derived actions a shared entry and
 * update path around their own Apply().
 */
#include "statemachine/action/plexaanimator/AnimatorAction.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::PlexaAnimator {

void AnimatorAction::describe(NodeInfo<AnimatorAction>& t) {
    t.base<StateAction>();
    t.field("gameObject", &AnimatorAction::gameObject);
}

void AnimatorAction::OnEnter() {
    // The static_cast relies on the Animator type requested in the same call.
    animator = engine::Ref<engine::Animator>(static_cast<engine::Animator*>(
        requireComponent(*this, gameObject.get(), engine::typeOf<engine::Animator>(), "Animator",
                         " Action disabled! If you added the component in the same state, create a new state to run this action.")));
}

void AnimatorAction::EnterAndApply(bool keepRunning) {
    // The qualified name avoids virtual dispatch: derived OnEnter overrides call EnterAndApply, so
    // a dispatched call would recurse without end.
    AnimatorAction::OnEnter();
    if (!enabled) return;
    Apply();
    if (!keepRunning) Finish();
}

void AnimatorAction::ApplyAgain() {
    if (animator) Apply();
}

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::AnimatorAction)
