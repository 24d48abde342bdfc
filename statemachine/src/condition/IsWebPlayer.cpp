#include "statemachine/condition/IsWebPlayer.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition {

void IsWebPlayer::describe(NodeInfo<IsWebPlayer>& t) {
    t.base<StateCondition>();
    t.field("equals", &IsWebPlayer::equals);
}

bool IsWebPlayer::Validate() { return false; }

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsWebPlayer)
