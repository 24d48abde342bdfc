/*
 * Stores the mouse position on each update, then casts a ray from the main camera through that
 * position and stores the point and object it hits. The action never finishes itself here.
 */
#include "statemachine/action/GetMousePosition.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetMousePosition::describe(NodeInfo<GetMousePosition>& t) {
    t.base<StateAction>();
    t.field("screenPosition", &GetMousePosition::screenPosition);
    t.field("worldPosition", &GetMousePosition::worldPosition);
    t.field("hitObject", &GetMousePosition::hitObject);
    t.field("mask", &GetMousePosition::mask);
}

void GetMousePosition::OnUpdate() {
    const engine::Vec2 mouse = engine::World::current().input().mousePosition();
    writeTo(screenPosition, mouse);
    engine::Camera* camera = engine::Camera::main();
    // The screen position is already written, so it stays current even when there is no main
    // camera.
    if (!camera) return;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(camera->screenPointToRay({mouse.x, mouse.y, 0}), hit, engine::Physics::kInfinity, mask)) return;
    // A miss has returned above, so these two fields keep the values of the last hit.
    writeTo(worldPosition, hit.point);
    writeTo(hitObject, engine::Ref<engine::Object>(hit.gameObject()));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetMousePosition)
