#include "statemachine/condition/uevent/OnTriggerExit2D.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnTriggerExit2D::describe(NodeInfo<OnTriggerExit2D>& t) { t.base<OnTriggerExit>(); }

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnTriggerExit2D)
