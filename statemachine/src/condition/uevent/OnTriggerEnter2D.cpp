#include "statemachine/condition/uevent/OnTriggerEnter2D.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnTriggerEnter2D::describe(NodeInfo<OnTriggerEnter2D>& t) { t.base<OnTriggerEnter>(); }

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnTriggerEnter2D)
