/*
 * The inherited entry step finds the camera on `gameObject`; Apply then works on that camera.
 */
#pragma once
// Sets the camera's rendering path. Never finishes.
#include "engine/render/Camera.h"
#include "statemachine/action/plexacamera/CameraAction.h"

namespace StateMachine::Action::PlexaCamera {

class SetRenderingPath : public CameraAction {
public:
    static void describe(NodeInfo<SetRenderingPath>& t);

    // A plain enum rather than a parameter object, UsePlayerSettings until set.
    engine::RenderingPath renderingPath = engine::RenderingPath::UsePlayerSettings;

    void OnEnter() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaCamera
