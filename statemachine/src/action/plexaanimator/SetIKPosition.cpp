/*
 * Places an IK goal during the animator's IK callback, at a target object's position or at a
 * stored one.
 */
#include "statemachine/action/plexaanimator/SetIKPosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaAnimator {

void SetIKPosition::describe(NodeInfo<SetIKPosition>& t) {
    t.base<AnimatorAction>();
    t.field("goal", &SetIKPosition::goal);
    t.field("position", &SetIKPosition::position);
    t.field("target", &SetIKPosition::target);
}

void SetIKPosition::OnAnimatorIK(int) {
    if (!animator) return;
    // A target that is not given, or does not resolve to an object, falls back to position. The
    // target's location is read anew on each callback, so the goal follows it.
    engine::GameObject* g = given(target) ? sceneObjectOf(target.get()) : nullptr;
    animator->setIKPosition(goal, g ? g->transform()->position() : valueOf(position));
}

}  // namespace StateMachine::Action::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Action::PlexaAnimator::SetIKPosition)
