#pragma once
// Passes once after the engine event of kind `type` on `gameObject`, and writes the object the
// event passes into `store`. Every entry adds a new PlexaEventTrigger to the object and listens
// to it alone; the earlier ones stay, without subscribers. A none `gameObject` disables it.
#include "engine/Object.h"
#include "statemachine/EventType.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/PlexaEventTrigger.h"
#include "statemachine/condition/uevent/EventCondition.h"

namespace StateMachine::Condition::UEvent {

class OnPlexaEvent : public EventCondition {
public:
    static void describe(NodeInfo<OnPlexaEvent>& t);
    ~OnPlexaEvent() override;

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    EventType type = EventType::OnTriggerEnter;
    std::unique_ptr<ObjectParameter> store = std::make_unique<ObjectParameter>();
    engine::Ref<PlexaEventTrigger> handler;

    void OnEnter() override;
    void OnExit() override;
    // Called by the relay with the event's object.
    void OnTrigger(engine::GameObject* object);

private:
    void unsubscribe();
    PlexaEventTrigger::Trigger::Id subscription_ = 0;
};

}  // namespace StateMachine::Condition::UEvent
