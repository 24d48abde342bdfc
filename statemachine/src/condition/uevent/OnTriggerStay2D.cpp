#include "statemachine/condition/uevent/OnTriggerStay2D.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnTriggerStay2D::describe(NodeInfo<OnTriggerStay2D>& t) { t.base<OnTriggerStay>(); }

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnTriggerStay2D)
