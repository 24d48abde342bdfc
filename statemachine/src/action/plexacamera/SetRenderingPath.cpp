/*
 * Assigns the rendering path to the camera found by CameraAction, once on entering the state.
 */
#include "statemachine/action/plexacamera/SetRenderingPath.h"

#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void SetRenderingPath::describe(NodeInfo<SetRenderingPath>& t) {
    t.base<CameraAction>();
    t.field("renderingPath", &SetRenderingPath::renderingPath);
}

void SetRenderingPath::Apply() {
    camera->renderingPath = renderingPath;
}

// The argument true leaves out the Finish call in EnterAndApply, so the action does not end itself
// here.
void SetRenderingPath::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::SetRenderingPath)
