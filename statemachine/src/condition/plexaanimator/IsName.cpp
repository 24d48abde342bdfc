#include "statemachine/condition/plexaanimator/IsName.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition::PlexaAnimator {

void IsName::describe(NodeInfo<IsName>& t) {
    t.base<AnimatorCondition>();
    t.field("layer", &IsName::layer);
    t.field("state", &IsName::state);
    t.field("equals", &IsName::equals);
}

bool IsName::Validate() {
    engine::Animator* a = liveAnimator();
    return a && a->currentStateInfo(valueOf(layer)).isName(valueOf(state)) == valueOf(equals);
}

}  // namespace StateMachine::Condition::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Condition::PlexaAnimator::IsName)
