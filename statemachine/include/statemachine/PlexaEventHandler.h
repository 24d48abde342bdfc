#pragma once
// Relays the contacts and scene loads of its scene object to the conditions that subscribe:
// trigger contacts, 3D or 2D, raise onTriggerEnter/Stay/Exit with the other party's object; 3D
// collisions raise onCollisionEnter/Stay/Exit with the other body's object (2D collisions and
// pointer events are not relayed here); every scene load while it lives raises OnSceneLoadedDel
// with the build index. One per scene object, added by the first event condition that needs it
// and shared after. A field without subscribers is not raised.
#include "engine/Event.h"
#include "statemachine/ContactRelay.h"

namespace StateMachine {

class PlexaEventHandler : public ContactRelay {
public:
    static void describe(engine::TypeInfo<PlexaEventHandler>& t);
    using Trigger = engine::Event<engine::GameObject*>;
    using OnLevelWasLoadedDel = engine::Event<int>;

    OnLevelWasLoadedDel OnSceneLoadedDel;
    Trigger onTriggerEnter;
    Trigger onTriggerExit;
    Trigger onTriggerStay;
    Trigger onCollisionEnter;
    Trigger onCollisionExit;
    Trigger onCollisionStay;

    // The handler on the object, added when it has none.
    static PlexaEventHandler* on(engine::GameObject* g);

    void onLevelWasLoaded(int index) override;

protected:
    void relay(EventType kind, engine::GameObject* object) override;

private:
    Trigger* fieldFor(EventType kind);
};

}  // namespace StateMachine
