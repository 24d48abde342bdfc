#include "statemachine/condition/plexaanimator/GetBool.h"

#include "engine/anim/Animator.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition::PlexaAnimator {

void GetBool::describe(NodeInfo<GetBool>& t) {
    t.base<AnimatorCondition>();
    t.field("parameter", &GetBool::parameter);
    t.field("equals", &GetBool::equals);
}

bool GetBool::Validate() {
    engine::Animator* a = liveAnimator();
    return a && a->getBool(valueOf(parameter)) == valueOf(equals);
}

}  // namespace StateMachine::Condition::PlexaAnimator

ENGINE_DESCRIBED(StateMachine::Condition::PlexaAnimator::GetBool)
