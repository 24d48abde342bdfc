/*
 * Sets the field of view of the camera found by CameraAction, on entry and, with everyFrame, on
 * later updates too.
 */
#include "statemachine/action/plexacamera/SetFieldOfView.h"

#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void SetFieldOfView::describe(NodeInfo<SetFieldOfView>& t) {
    t.base<CameraAction>();
    t.field("fieldOfView", &SetFieldOfView::fieldOfView);
    t.field("everyFrame", &SetFieldOfView::everyFrame);
}

void SetFieldOfView::Apply() {
    camera->fieldOfView = valueOf(fieldOfView);
}

void SetFieldOfView::OnEnter() { EnterAndApply(everyFrame); }

// Reads fieldOfView afresh on each update, so a changing value is followed; an empty camera
// reference is skipped.
void SetFieldOfView::OnUpdate() {
    if (camera) Apply();
}

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::SetFieldOfView)
