#pragma once
// Sets the camera's viewport rectangle: x, y, width, height as fractions of the screen. Never
// finishes.
#include "engine/render/Camera.h"
#include "statemachine/action/plexacamera/CameraAction.h"

namespace StateMachine::Action::PlexaCamera {

class SetViewportRect : public CameraAction {
public:
    static void describe(NodeInfo<SetViewportRect>& t);

    engine::Vec4 rect{0, 0, 1, 1};

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaCamera
