/*
 * Turns the engine's contact and mouse callbacks into calls of relay, each with an EventType and a
 * game object. Contact events pass the other party's object, while mouse events pass the
 * component's own. The 2D contact and mouse handlers are registered by name in describe, and the
 * 3D ones are separate methods not listed there.
 */
#include "statemachine/ContactRelay.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace StateMachine {

void ContactRelay::describe(engine::TypeInfo<ContactRelay>& t) {
    t.base<engine::Behaviour>();
    // The text is the registered name and differs from the C++ method's name, so renaming a method
    // leaves the callback name as it was, while changing the text does not.
    t.method("onTriggerEnter2D", &ContactRelay::triggerEnter2D);
    t.method("onTriggerStay2D", &ContactRelay::triggerStay2D);
    t.method("onTriggerExit2D", &ContactRelay::triggerExit2D);
    t.method("onCollisionEnter2D", &ContactRelay::collisionEnter2D);
    t.method("onCollisionStay2D", &ContactRelay::collisionStay2D);
    t.method("onCollisionExit2D", &ContactRelay::collisionExit2D);
    t.method("onMouseDown", &ContactRelay::mouseDown);
    t.method("onMouseUp", &ContactRelay::mouseUp);
    t.method("onMouseDrag", &ContactRelay::mouseDrag);
    t.method("onMouseEnter", &ContactRelay::mouseEnter);
    t.method("onMouseExit", &ContactRelay::mouseExit);
    t.method("onMouseOver", &ContactRelay::mouseOver);
}

// The collider is dereferenced at once, so the three 3D trigger handlers need a non-null one.
void ContactRelay::onTriggerEnter(engine::Collider* other) { relay(EventType::OnTriggerEnter, other->gameObject()); }
void ContactRelay::onTriggerStay(engine::Collider* other) { relay(EventType::OnTriggerStay, other->gameObject()); }
void ContactRelay::onTriggerExit(engine::Collider* other) { relay(EventType::OnTriggerExit, other->gameObject()); }
void ContactRelay::onCollisionEnter(const engine::Collision& c) { relay(EventType::OnCollisionEnter, c.gameObject); }
void ContactRelay::onCollisionStay(const engine::Collision& c) { relay(EventType::OnCollisionStay, c.gameObject); }
void ContactRelay::onCollisionExit(const engine::Collision& c) { relay(EventType::OnCollisionExit, c.gameObject); }

// Shared by the three 2D trigger handlers; a null collider drops the event, so relay is not called
// for it.
void ContactRelay::relayOther(EventType kind, engine::Collider2D* other) {
    if (other) relay(kind, other->gameObject());
}
void ContactRelay::triggerEnter2D(engine::Collider2D* other) { relayOther(EventType::OnTriggerEnter2D, other); }
void ContactRelay::triggerStay2D(engine::Collider2D* other) { relayOther(EventType::OnTriggerStay2D, other); }
void ContactRelay::triggerExit2D(engine::Collider2D* other) { relayOther(EventType::OnTriggerExit2D, other); }
// The object is read straight from the collision record, so there is no collider to go through as
// in relayOther.
void ContactRelay::collisionEnter2D(const engine::Collision2D& c) { relay(EventType::OnCollisionEnter2D, c.gameObject); }
void ContactRelay::collisionStay2D(const engine::Collision2D& c) { relay(EventType::OnCollisionStay2D, c.gameObject); }
void ContactRelay::collisionExit2D(const engine::Collision2D& c) { relay(EventType::OnCollisionExit2D, c.gameObject); }

// A mouse event has no second party, so listeners receive the object this component sits on.
void ContactRelay::mouseDown() { relay(EventType::OnMouseDown, gameObject()); }
void ContactRelay::mouseUp() { relay(EventType::OnMouseUp, gameObject()); }
void ContactRelay::mouseDrag() { relay(EventType::OnMouseDrag, gameObject()); }
void ContactRelay::mouseEnter() { relay(EventType::OnMouseEnter, gameObject()); }
void ContactRelay::mouseExit() { relay(EventType::OnMouseExit, gameObject()); }
void ContactRelay::mouseOver() { relay(EventType::OnMouseOver, gameObject()); }

}  // namespace StateMachine
