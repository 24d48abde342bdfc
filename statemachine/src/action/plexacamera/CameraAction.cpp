#include "statemachine/action/plexacamera/CameraAction.h"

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
    camera.reset();
    engine::GameObject* g = sceneObjectOf(gameObject.get());
    if (!g) return disableForNullObject(*this);
    camera = engine::Ref<engine::Camera>(g->getComponent<engine::Camera>());
    if (!camera)
        disableForMissingComponent(*this, "Camera",
                                   " Action disabled! If you added the component in the same state, create a new state to run this action.");
}

void CameraAction::EnterAndApply(bool keepRunning) {
    CameraAction::OnEnter();
    if (!enabled) return;
    Apply();
    if (!keepRunning) Finish();
}

}  // namespace StateMachine::Action::PlexaCamera

ENGINE_DESCRIBED(StateMachine::Action::PlexaCamera::CameraAction)
