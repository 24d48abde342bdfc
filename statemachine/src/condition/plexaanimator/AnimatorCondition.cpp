#include "statemachine/condition/plexaanimator/AnimatorCondition.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition::PlexaAnimator {

void AnimatorCondition::describe(NodeInfo<AnimatorCondition>& t) {
    t.base<StateCondition>();
    t.field("target", &AnimatorCondition::target);
}

void AnimatorCondition::OnEnter() {
    animator.reset();
    engine::GameObject* g = requireObject(*this, target.get(), "target");
    if (!g) return;
    animator = engine::Ref<engine::Animator>(g->getComponent<engine::Animator>());
    if (animator) return;
    enabled = false;
    ELOG_WARN("Missing Component! {} requires the Animator component on the GameObject. Condition disabled!",
              FullTypeName());
}

engine::Animator* AnimatorCondition::liveAnimator() const {
    engine::Animator* a = animator.get();
    return a && !a->isDestroyed() ? a : nullptr;
}

}  // namespace StateMachine::Condition::PlexaAnimator
