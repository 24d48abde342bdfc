#pragma once
// Sets the camera's drawing order. Never finishes.
#include "statemachine/action/plexacamera/CameraAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::PlexaCamera {

class SetDepth : public CameraAction {
public:
    static void describe(NodeInfo<SetDepth>& t);

    std::unique_ptr<FloatParameter> depth = std::make_unique<FloatParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaCamera
