#pragma once
// Base of the actions that set up a scene object's camera. Its entry finds the camera on
// `gameObject` (disabling the action with a warning when the object or the camera is missing);
// members do their work in Apply.
#include "engine/Object.h"
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace engine {
class Camera;
}

namespace StateMachine::Action::PlexaCamera {

class CameraAction : public StateAction {
public:
    static void describe(NodeInfo<CameraAction>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();
    engine::Ref<engine::Camera> camera;  // runtime: found at entry

    void OnEnter() override;

protected:
    CameraAction() = default;
    virtual void Apply() {}
    // A member's entry: the camera's lookup, then Apply, then Finish unless `keepRunning`.
    void EnterAndApply(bool keepRunning);
};

}  // namespace StateMachine::Action::PlexaCamera
