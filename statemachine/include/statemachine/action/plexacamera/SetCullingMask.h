#pragma once
// Sets the layers the camera draws (a 32-bit mask). Never finishes.
#include "statemachine/action/plexacamera/CameraAction.h"

namespace StateMachine::Action::PlexaCamera {

class SetCullingMask : public CameraAction {
public:
    static void describe(NodeInfo<SetCullingMask>& t);

    int cullingMask = -1;

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaCamera
