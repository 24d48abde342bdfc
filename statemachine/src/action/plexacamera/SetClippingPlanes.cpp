/*
 * Writes the near and far clipping distances to the camera that CameraAction finds, once on
 * entering the state.
 */
#include "statemachine/action/plexacamera/SetClippingPlanes.h"

#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void SetClippingPlanes::describe(NodeInfo<SetClippingPlanes>& t) {
    t.base<CameraAction>();
    t.field("nearClippingPlane", &SetClippingPlanes::nearClippingPlane);
    t.field("farClippingPlane", &SetClippingPlanes::farClippingPlane);
}

void SetClippingPlanes::Apply() {
    camera->nearClipPlane = valueOf(nearClippingPlane);
    camera->farClipPlane = valueOf(farClippingPlane);
}

// Passing true means EnterAndApply does not call Finish after applying; there is no OnUpdate here,
// so later changes to the inputs are not picked up.
void SetClippingPlanes::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::SetClippingPlanes)
