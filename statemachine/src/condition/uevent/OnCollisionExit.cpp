#include "statemachine/condition/uevent/OnCollisionExit.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnCollisionExit::describe(NodeInfo<OnCollisionExit>& t) { t.base<ContactCondition>(); }

PlexaEventHandler::Trigger& OnCollisionExit::relayField(PlexaEventHandler& h) const { return h.onCollisionExit; }

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnCollisionExit)
