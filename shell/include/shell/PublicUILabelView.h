#pragma once
// Floating labels: a short text from the shared pool's template "PublicLabel", placed under the
// camera's parent at a viewport point of that camera, on the layer "UI". The long form drifts it
// to a second viewport point over `moveTime` seconds while it fades out, and it goes back to the
// pool by itself; the short form hands the object to the caller, who ends it with "despawn".
#include "engine/Math.h"

#include <string>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace shell {

class PublicUILabelView {
public:
    static constexpr const char* kTemplate = "PublicLabel";

    static void publicLabelView(const std::string& labelText, engine::Camera* viewCamera, engine::Vec2 labelPos,
                                engine::Vec2 movePos, float moveTime);
    // None (logged) when the pool or the camera is missing.
    static engine::GameObject* publicLabelView(const std::string& labelText, engine::Camera* viewCamera,
                                               engine::Vec2 labelPos);
};

}  // namespace shell
