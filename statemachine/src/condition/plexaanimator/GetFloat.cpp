#include "statemachine/condition/plexaanimator/GetFloat.h"

#include "engine/anim/Animator.h"
#include "statemachine/FloatComparer.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition::PlexaAnimator {

void GetFloat::describe(NodeInfo<GetFloat>& t) {
    t.base<AnimatorCondition>();
    t.field("parameter", &GetFloat::parameter);
    t.field("comparer", &GetFloat::comparer);
    t.field("value", &GetFloat::value);
}

bool GetFloat::Validate() {
    engine::Animator* a = liveAnimator();
    return a && compare(comparer, a->getFloat(valueOf(parameter)), valueOf(value));
}

}  // namespace StateMachine::Condition::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Condition::PlexaAnimator::GetFloat)
