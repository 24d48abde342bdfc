#include "statemachine/condition/uevent/ContactCondition.h"

#include "engine/GameObject.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Condition::UEvent {

void ContactCondition::describe(NodeInfo<ContactCondition>& t) {
    t.base<EventCondition>();
    t.field("gameObject", &ContactCondition::gameObject);
}

ContactCondition::~ContactCondition() { unsubscribe(); }

void ContactCondition::OnEnter() {
    engine::GameObject* g = requireObject(*this, gameObject.get(), "gameObject");
    if (!g) return;
    unsubscribe();
    handler = engine::Ref<PlexaEventHandler>(PlexaEventHandler::on(g));
    if (!handler) return;
    field_ = &relayField(*handler);
    subscription_ = field_->add(guarded<engine::GameObject*>([this](engine::GameObject* other) { OnTrigger(other); }));
}

void ContactCondition::OnExit() {
    unsubscribe();
    isTrigger = false;
}

void ContactCondition::OnTrigger(engine::GameObject*) { isTrigger = true; }

void ContactCondition::unsubscribe() {
    if (field_ && handler) field_->remove(subscription_);
    field_ = nullptr;
    subscription_ = 0;
}

}  // namespace StateMachine::Condition::UEvent
