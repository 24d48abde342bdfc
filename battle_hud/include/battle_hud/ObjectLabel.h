#pragma once
// Keeps its object at the viewport point of a world target plus an offset, seen by a camera (the
// main one by default). With clamping the point stays on screen: the target's depth in front of
// the camera is at least 1 (a target behind the camera stays at the border instead of
// mirroring) and x and y stay within the border share of the edges.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Transform;
}

namespace battle_hud {

class ObjectLabel : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<ObjectLabel>& t);

    engine::Ref<engine::Transform> Target;
    engine::Vec3 Offset{0, 1, 0};
    bool ClampToScreen = false;
    float ClampBorderSize = 0.05f;
    bool UseMainCamera = true;
    engine::Ref<engine::Camera> CameraToUse;

    // The viewport point of a target through a camera, clamped or not.
    static engine::Vec3 place(const engine::Camera& cam, engine::Vec3 target, engine::Vec3 offset, bool clamp,
                              float border);

    void start() override;
    void update() override;

private:
    engine::Ref<engine::Camera> cam_;
};

}  // namespace battle_hud
