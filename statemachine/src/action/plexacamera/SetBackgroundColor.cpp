/*
 * Sets the background color of the camera found by CameraAction, once on entry or again on each
 * update when everyFrame is set.
 */
#include "statemachine/action/plexacamera/SetBackgroundColor.h"

#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void SetBackgroundColor::describe(NodeInfo<SetBackgroundColor>& t) {
    t.base<CameraAction>();
    t.field("color", &SetBackgroundColor::color);
    t.field("everyFrame", &SetBackgroundColor::everyFrame);
}

void SetBackgroundColor::Apply() {
    camera->backgroundColor = valueOf(color);
}

void SetBackgroundColor::OnEnter() { EnterAndApply(everyFrame); }

// Apply dereferences camera unchecked, so the reference is tested here, as OnEnter may have left
// it empty.
void SetBackgroundColor::OnUpdate() {
    if (camera) Apply();
}

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::SetBackgroundColor)
