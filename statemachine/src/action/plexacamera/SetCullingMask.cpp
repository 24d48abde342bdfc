/*
 * Copies the culling mask to the camera found by CameraAction, once on entering the state.
 */
#include "statemachine/action/plexacamera/SetCullingMask.h"

#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void SetCullingMask::describe(NodeInfo<SetCullingMask>& t) {
    t.base<CameraAction>();
    t.field("cullingMask", &SetCullingMask::cullingMask);
}

void SetCullingMask::Apply() {
    // The mask is assigned directly as a plain field, not read through valueOf as the color and
    // depth actions do.
    camera->cullingMask = cullingMask;
}

void SetCullingMask::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::SetCullingMask)
