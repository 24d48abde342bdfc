#include "statemachine/condition/plexaanimator/IsInTransition.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition::PlexaAnimator {

void IsInTransition::describe(NodeInfo<IsInTransition>& t) {
    t.base<AnimatorCondition>();
    t.field("layer", &IsInTransition::layer);
    t.field("equals", &IsInTransition::equals);
}

bool IsInTransition::Validate() {
    engine::Animator* a = liveAnimator();
    return a && a->isInTransition(valueOf(layer)) == valueOf(equals);
}

}  // namespace StateMachine::Condition::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Condition::PlexaAnimator::IsInTransition)
