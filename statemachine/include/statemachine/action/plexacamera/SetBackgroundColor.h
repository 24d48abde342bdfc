#pragma once
// Sets the camera's background colour.
// With `everyFrame` again at every step.
#include "statemachine/action/plexacamera/CameraAction.h"
#include "statemachine/ColorParameter.h"

namespace StateMachine::Action::PlexaCamera {

class SetBackgroundColor : public CameraAction {
public:
    static void describe(NodeInfo<SetBackgroundColor>& t);

    std::unique_ptr<ColorParameter> color = std::make_unique<ColorParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaCamera
