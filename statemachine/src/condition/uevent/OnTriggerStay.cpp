#include "statemachine/condition/uevent/OnTriggerStay.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnTriggerStay::describe(NodeInfo<OnTriggerStay>& t) { t.base<ContactCondition>(); }

PlexaEventHandler::Trigger& OnTriggerStay::relayField(PlexaEventHandler& h) const { return h.onTriggerStay; }

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnTriggerStay)
