#pragma once
// Relays the one engine event of kind `type` on its scene object to onTrigger: the other party
// for contacts, the relay's own object for pointer events. Each entry of an OnPlexaEvent
// condition adds one.
#include "engine/Event.h"
#include "statemachine/ContactRelay.h"

namespace StateMachine {

class PlexaEventTrigger : public ContactRelay {
public:
    static void describe(engine::TypeInfo<PlexaEventTrigger>& t);
    using Trigger = engine::Event<engine::GameObject*>;

    Trigger onTrigger;
    EventType type = EventType::OnTriggerEnter;

protected:
    void relay(EventType kind, engine::GameObject* object) override;
};

}  // namespace StateMachine
