/*
 * Tells the animator where to look during its IK callback, preferring a target object over a
 * stored position.
 */
#include "statemachine/action/plexaanimator/SetLookAtPosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetLookAtPosition::describe(NodeInfo<SetLookAtPosition>& t) {
    t.base<AnimatorAction>();
    t.field("position", &SetLookAtPosition::position);
    t.field("target", &SetLookAtPosition::target);
}

void SetLookAtPosition::OnAnimatorIK(int) {
    if (!animator) return;
    engine::GameObject* g = given(target) ? sceneObjectOf(target.get()) : nullptr;
    // The position variable is a world-space fallback, not an offset: it is ignored while the
    // target resolves, and used again if the target stops resolving.
    animator->setLookAtPosition(g ? g->transform()->position() : valueOf(position));
}

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetLookAtPosition)
