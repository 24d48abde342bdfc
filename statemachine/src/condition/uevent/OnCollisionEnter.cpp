#include "statemachine/condition/uevent/OnCollisionEnter.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnCollisionEnter::describe(NodeInfo<OnCollisionEnter>& t) { t.base<ContactCondition>(); }

PlexaEventHandler::Trigger& OnCollisionEnter::relayField(PlexaEventHandler& h) const { return h.onCollisionEnter; }

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnCollisionEnter)
