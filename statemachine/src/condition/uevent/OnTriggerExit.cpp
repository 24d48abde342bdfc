#include "statemachine/condition/uevent/OnTriggerExit.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnTriggerExit::describe(NodeInfo<OnTriggerExit>& t) { t.base<ContactCondition>(); }

PlexaEventHandler::Trigger& OnTriggerExit::relayField(PlexaEventHandler& h) const { return h.onTriggerExit; }

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnTriggerExit)
