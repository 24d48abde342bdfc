#include "statemachine/condition/uevent/OnLevelWasLoaded.h"

#include "engine/GameObject.h"
#include "statemachine/NodeType.h"
#include "statemachine/StateMachine.h"

namespace StateMachine::Condition::UEvent {

void OnLevelWasLoaded::describe(NodeInfo<OnLevelWasLoaded>& t) { t.base<EventCondition>(); }

OnLevelWasLoaded::~OnLevelWasLoaded() { unsubscribe(); }

void OnLevelWasLoaded::OnEnter() {
    engine::GameObject* owner = stateMachine ? stateMachine->owner.get() : nullptr;
    if (!owner) return;
    unsubscribe();
    handler = engine::Ref<PlexaEventHandler>(PlexaEventHandler::on(owner));
    if (!handler) return;
    subscription_ = handler->OnSceneLoadedDel.add(guarded<int>([this](int index) { OnTrigger(index); }));
}

void OnLevelWasLoaded::OnExit() {
    unsubscribe();
    isTrigger = false;
}

void OnLevelWasLoaded::OnTrigger(int) { isTrigger = true; }

void OnLevelWasLoaded::unsubscribe() {
    if (subscription_ && handler) handler->OnSceneLoadedDel.remove(subscription_);
    subscription_ = 0;
}

}  // namespace StateMachine::Condition::UEvent

ENGINE_DESCRIBED(StateMachine::Condition::UEvent::OnLevelWasLoaded)
