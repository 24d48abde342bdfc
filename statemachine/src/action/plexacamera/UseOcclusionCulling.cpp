/*
 * Switches occlusion culling on or off for the camera found by CameraAction, once on entering the
 * state.
 */
#include "statemachine/action/plexacamera/UseOcclusionCulling.h"

#include "engine/render/Camera.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::PlexaCamera {

void UseOcclusionCulling::describe(NodeInfo<UseOcclusionCulling>& t) {
    t.base<CameraAction>();
    t.field("value", &UseOcclusionCulling::value);
}

void UseOcclusionCulling::Apply() {
    // The value is read at the moment of entry; with no OnUpdate, a later change has no effect
    // until the state is entered again.
    camera->useOcclusionCulling = valueOf(value);
}

void UseOcclusionCulling::OnEnter() { EnterAndApply(true); }

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::UseOcclusionCulling)
