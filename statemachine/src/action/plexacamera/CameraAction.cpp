/*
 * Shared entry step for the camera actions. OnEnter looks up a Camera on gameObject through
 * requireComponent and keeps it in camera, then EnterAndApply runs the subclass's Apply on it.
 */
#include "statemachine/action/plexacamera/CameraAction.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"

namespace StateMachine::Action::PlexaCamera {

void CameraAction::describe(NodeInfo<CameraAction>& t) {
    t.base<StateAction>();
    t.field("gameObject", &CameraAction::gameObject);
}

void CameraAction::OnEnter() {
    camera = engine::Ref<engine::Camera>(static_cast<engine::Camera*>(
        requireComponent(*this, gameObject.get(), engine::typeOf<engine::Camera>(), "Camera",
                         " Action disabled! If you added the component in the same state, create a new state to run this action.")));
}

// Subclasses call this from their own OnEnter, so the qualified call is needed: an unqualified
// virtual call would come back here without end. Nothing is applied or finished if the action is
// disabled after the lookup.
void CameraAction::EnterAndApply(bool keepRunning) {
    CameraAction::OnEnter();
    if (!enabled) return;
    Apply();
    if (!keepRunning) Finish();
}

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::CameraAction)
