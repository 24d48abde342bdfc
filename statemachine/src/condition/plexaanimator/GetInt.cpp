#include "statemachine/condition/plexaanimator/GetInt.h"

#include "engine/anim/Animator.h"
#include "statemachine/FloatComparer.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition::PlexaAnimator {

void GetInt::describe(NodeInfo<GetInt>& t) {
    t.base<AnimatorCondition>();
    t.field("parameter", &GetInt::parameter);
    t.field("comparer", &GetInt::comparer);
    t.field("value", &GetInt::value);
}

bool GetInt::Validate() {
    engine::Animator* a = liveAnimator();
    return a && compare(comparer, a->getInteger(valueOf(parameter)), int(valueOf(value)));
}

}  // namespace StateMachine::Condition::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Condition::PlexaAnimator::GetInt)
