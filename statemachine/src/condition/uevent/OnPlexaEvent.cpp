#include "statemachine/condition/uevent/OnPlexaEvent.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void OnPlexaEvent::describe(NodeInfo<OnPlexaEvent>& t) {
    t.base<EventCondition>();
    t.field("gameObject", &OnPlexaEvent::gameObject);
    t.field("type", &OnPlexaEvent::type);
    t.field("store", &OnPlexaEvent::store);
}

OnPlexaEvent::~OnPlexaEvent() { unsubscribe(); }

void OnPlexaEvent::OnEnter() {
    engine::GameObject* g = requireObject(*this, gameObject.get(), "gameObject");
    if (!g) return;
    unsubscribe();
    auto* relay = g->addComponent<PlexaEventTrigger>();
    if (!relay) return;
    relay->type = type;
    handler = engine::Ref<PlexaEventTrigger>(relay);
    subscription_ = relay->onTrigger.add(guarded<engine::GameObject*>([this](engine::GameObject* o) { OnTrigger(o); }));
}

void OnPlexaEvent::OnExit() {
    unsubscribe();
    isTrigger = false;
}

void OnPlexaEvent::OnTrigger(engine::GameObject* object) {
    isTrigger = true;
    if (!store) return;
    try {
        store->SetValue(engine::Ref<engine::Object>(object));
    } catch (const ParameterError& e) {
        ELOG_ERROR("{} could not store the event's object: {}", FullTypeName(), e.what());
    }
}

void OnPlexaEvent::unsubscribe() {
    if (subscription_ && handler) handler->onTrigger.remove(subscription_);
    subscription_ = 0;
}

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnPlexaEvent)
