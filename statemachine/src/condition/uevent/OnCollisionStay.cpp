#include "statemachine/condition/uevent/OnCollisionStay.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnCollisionStay::describe(NodeInfo<OnCollisionStay>& t) { t.base<ContactCondition>(); }

PlexaEventHandler::Trigger& OnCollisionStay::relayField(PlexaEventHandler& h) const { return h.onCollisionStay; }

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnCollisionStay)
