/*
 * Moves an object through its CharacterController on each update, with optional gravity and
 * jumping. OnEnter finds the controller; OnUpdate builds a velocity from direction and speed,
 * adjusts its vertical part and turns it into a step.
 */
#include "statemachine/action/Move.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void Move::describe(NodeInfo<Move>& t) {
    t.base<StateAction>();
    t.field("gameObject", &Move::gameObject);
    t.field("direction", &Move::direction);
    t.field("space", &Move::space);
    t.field("speed", &Move::speed);
    t.field("useGravity", &Move::useGravity);
    t.field("jump", &Move::jump);
    t.field("jumpSpeed", &Move::jumpSpeed);
}

void Move::OnEnter() {
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    if (!self) return disableForNullObject(*this);
    controller = self->getComponent<engine::CharacterController>();
    if (controller) return;
    enabled = false;
    ELOG_WARN("Missing Component! {} requires the CharacterController component on the GameObject. Action disabled!",
              FullTypeName());
}

void Move::OnUpdate() {
    if (!controller) {
        ELOG_WARN("Move requires a CharacterController on the game object.");
        return Finish();
    }
    engine::Vec3 v = direction ? direction->Value() : engine::Vec3::zero();
    if (space == engine::Space::Self) v = controller->gameObject()->transform()->transformDirection(v);
    // A missing speed counts as 0, which leaves only gravity and jumping to move the object.
    v = v * (speed ? speed->Value() : 0.0f);
    float dt = static_cast<float>(engine::Time::deltaTime());
    if (useGravity && useGravity->Value()) {
        if (controller->isGrounded()) {
            v.y -= 0.9f;
        } else {
            v = v + engine::Physics::gravity() * dt;
            // The velocity is rebuilt on each update, so the earlier fall speed must be added back
            // for a fall to gather pace: -3 with gravity -10 and a 0.02 second step gives -3.2.
            v.y += controller->velocity().y;
        }
        if (jump && jump->Value()) {
            v.y += jumpSpeed ? jumpSpeed->Value() : 0.0f;
            // Clearing the flag makes one request give one jump. It is read only while gravity is
            // on.
            jump->SetValue(false);
        }
    }
    // Scaling by the frame time turns the velocity into a distance for this frame.
    controller->move(v * dt);
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Move)
