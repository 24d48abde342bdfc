#pragma once
// Sets the camera's near plane, then its far plane. Never finishes.
#include "statemachine/action/plexacamera/CameraAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::PlexaCamera {

class SetClippingPlanes : public CameraAction {
public:
    static void describe(NodeInfo<SetClippingPlanes>& t);

    std::unique_ptr<FloatParameter> nearClippingPlane = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> farClippingPlane = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaCamera
