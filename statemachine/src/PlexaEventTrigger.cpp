/*
 * Invokes one delegate with the relayed object when the event kind equals type exactly, so a 2D
 * kind never stands in for its 3D twin.
 */
#include "statemachine/PlexaEventTrigger.h"

#include "engine/Describe.h"

namespace StateMachine {

void PlexaEventTrigger::describe(engine::TypeInfo<PlexaEventTrigger>& t) {
    t.base<ContactRelay>();
    t.field("type", &PlexaEventTrigger::type);
}

void PlexaEventTrigger::relay(EventType kind, engine::GameObject* object) {
    if (kind == type && !onTrigger.empty()) onTrigger.invoke(object);
}

}  // namespace StateMachine

ENGINE_DESCRIBED(StateMachine::PlexaEventTrigger)
