/*
 * Sets the camera's depth once on entering the state, using CameraAction for the lookup.
 */
#include "statemachine/action/plexacamera/SetDepth.h"

#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void SetDepth::describe(NodeInfo<SetDepth>& t) {
    t.base<CameraAction>();
    t.field("depth", &SetDepth::depth);
}

// Needs a non-null camera; EnterAndApply gets here only if the action is still enabled.
void SetDepth::Apply() {
    camera->depth = valueOf(depth);
}

void SetDepth::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::SetDepth)
