#include "statemachine/condition/uevent/OnTriggerEnter.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnTriggerEnter::describe(NodeInfo<OnTriggerEnter>& t) {
    t.base<ContactCondition>();
    t.field("other", &OnTriggerEnter::other);
}

PlexaEventHandler::Trigger& OnTriggerEnter::relayField(PlexaEventHandler& h) const { return h.onTriggerEnter; }

void OnTriggerEnter::OnTrigger(engine::GameObject* o) {
    if (other) {
        try {
            other->SetValue(engine::Ref<engine::Object>(o));
        } catch (const ParameterError& e) {
            ELOG_ERROR("{} could not store the other object: {}", FullTypeName(), e.what());
        }
    }
    isTrigger = true;
}

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnTriggerEnter)
