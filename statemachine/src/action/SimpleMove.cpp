/*
 * Drives a character controller along a direction at a given speed on each update. OnEnter finds
 * the controller and disables the action if the object or component is missing; OnUpdate relies on
 * that cached controller.
 */
#include "statemachine/action/SimpleMove.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/CharacterController.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SimpleMove::describe(NodeInfo<SimpleMove>& t) {
    t.base<StateAction>();
    t.field("gameObject", &SimpleMove::gameObject);
    t.field("direction", &SimpleMove::direction);
    t.field("space", &SimpleMove::space);
    t.field("speed", &SimpleMove::speed);
}

void SimpleMove::OnEnter() {
    engine::GameObject* self = sceneObjectOf(gameObject.get());
    if (!self) return disableForNullObject(*this);
    controller = self->getComponent<engine::CharacterController>();
    if (controller) return;
    enabled = false;
    ELOG_WARN("Missing Component! {} requires the CharacterController component on the GameObject. Action disabled!",
              FullTypeName());
}

void SimpleMove::OnUpdate() {
    // Without a controller the action finishes here, before anything dereferences it.
    if (!controller) {
        ELOG_WARN("Simple Move requires a CharacterController on the game object.");
        return Finish();
    }
    engine::Vec3 v = direction ? direction->Value() : engine::Vec3::zero();
    // In Self space the direction is relative to the object, so it is turned by the transform
    // before use.
    if (space == engine::Space::Self) v = controller->gameObject()->transform()->transformDirection(v);
    // An unset direction or speed counts as zero, and simpleMove is still called.
    controller->simpleMove(v * (speed ? speed->Value() : 0.0f));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SimpleMove)
