/*
 * Passes contact events and level loads on to delegates that other code can subscribe to. An event
 * enters through relay(), which asks fieldFor() for the matching delegate and invokes it with the
 * object it was handed, while on() fetches the component from an object or adds it first.
 */
#include "statemachine/PlexaEventHandler.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"

namespace StateMachine {

void PlexaEventHandler::describe(engine::TypeInfo<PlexaEventHandler>& t) { t.base<ContactRelay>(); }

PlexaEventHandler* PlexaEventHandler::on(engine::GameObject* g) {
    if (auto* h = g->getComponent<PlexaEventHandler>()) return h;
    return g->addComponent<PlexaEventHandler>();
}

// The 2D and 3D trigger kinds share a delegate, so its listeners cannot tell them apart. A kind
// not listed here gives null, which relay() ignores.
PlexaEventHandler::Trigger* PlexaEventHandler::fieldFor(EventType kind) {
    switch (kind) {
        case EventType::OnTriggerEnter:
        case EventType::OnTriggerEnter2D: return &onTriggerEnter;
        case EventType::OnTriggerExit:
        case EventType::OnTriggerExit2D: return &onTriggerExit;
        case EventType::OnTriggerStay:
        case EventType::OnTriggerStay2D: return &onTriggerStay;
        case EventType::OnCollisionEnter: return &onCollisionEnter;
        case EventType::OnCollisionExit: return &onCollisionExit;
        case EventType::OnCollisionStay: return &onCollisionStay;
        default: return nullptr;
    }
}

void PlexaEventHandler::relay(EventType kind, engine::GameObject* object) {
    Trigger* field = fieldFor(kind);
    if (field && !field->empty()) field->invoke(object);
}

void PlexaEventHandler::onLevelWasLoaded(int index) {
    if (!OnSceneLoadedDel.empty()) OnSceneLoadedDel.invoke(index);
}

}  // namespace StateMachine

ENGINE_DESCRIBED(StateMachine::PlexaEventHandler)
