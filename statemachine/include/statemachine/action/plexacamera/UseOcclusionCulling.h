#pragma once
// Sets whether the camera uses occlusion culling. Never finishes.
#include "statemachine/action/plexacamera/CameraAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action::PlexaCamera {

class UseOcclusionCulling : public CameraAction {
public:
    static void describe(NodeInfo<UseOcclusionCulling>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaCamera
