#pragma once
// Sets the camera's vertical field of view, in degrees.
// With `everyFrame` again at every step.
#include "statemachine/action/plexacamera/CameraAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::PlexaCamera {

class SetFieldOfView : public CameraAction {
public:
    static void describe(NodeInfo<SetFieldOfView>& t);

    std::unique_ptr<FloatParameter> fieldOfView = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaCamera
