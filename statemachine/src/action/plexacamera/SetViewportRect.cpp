/*
 * Assigns the viewport rectangle to the camera found by CameraAction, once on entering the state.
 */
#include "statemachine/action/plexacamera/SetViewportRect.h"

#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void SetViewportRect::describe(NodeInfo<SetViewportRect>& t) {
    t.base<CameraAction>();
    t.field("rect", &SetViewportRect::rect);
}

void SetViewportRect::Apply() {
    // The whole rectangle is replaced, with no range check or clamping of its values here.
    camera->rect = rect;
}

void SetViewportRect::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::SetViewportRect)
