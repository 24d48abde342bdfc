#pragma once
// Base of the event relays: turns each of the engine's eighteen contact and pointer callbacks of
// its scene object into one call of `relay` with the event's kind and object (the other party of
// a contact, the body's object for collisions; the own object for pointer events).
#include "engine/Component.h"
#include "statemachine/EventType.h"

namespace engine {
class Collider2D;
struct Collision2D;
}  // namespace engine

namespace StateMachine {

class ContactRelay : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ContactRelay>& t);

    void onTriggerEnter(engine::Collider* other) override;
    void onTriggerStay(engine::Collider* other) override;
    void onTriggerExit(engine::Collider* other) override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onCollisionStay(const engine::Collision& c) override;
    void onCollisionExit(const engine::Collision& c) override;

protected:
    virtual void relay(EventType kind, engine::GameObject* object) = 0;

private:
    void triggerEnter2D(engine::Collider2D* other);
    void triggerStay2D(engine::Collider2D* other);
    void triggerExit2D(engine::Collider2D* other);
    void collisionEnter2D(const engine::Collision2D& c);
    void collisionStay2D(const engine::Collision2D& c);
    void collisionExit2D(const engine::Collision2D& c);
    void mouseDown();
    void mouseUp();
    void mouseDrag();
    void mouseEnter();
    void mouseExit();
    void mouseOver();
    void relayOther(EventType kind, engine::Collider2D* other);
};

}  // namespace StateMachine
