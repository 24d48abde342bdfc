#pragma once
// A camera looks along its object's forward (+z) axis. Screen points are pixels from the bottom
// left of the screen; viewport points are 0..1 over the camera's rectangle; the z of both is the
// distance in front of the camera along its forward axis.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace engine {

// How a camera would light its picture; state only, the renderer draws every camera alike.
enum class RenderingPath : int { UsePlayerSettings = 0, VertexLit = 1, Forward = 2, Deferred = 3 };

struct Rect {
    float x = 0, y = 0, width = 1, height = 1;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

class Camera : public Behaviour {
public:
    static void describe(TypeInfo<Camera>& t);

    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;             // higher draws later (on top) and picks first
    int cullingMask = -1;        // layers seen
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    Vec4 rect{0, 0, 1, 1};       // viewport rectangle: x, y, width, height in 0..1
    RenderingPath renderingPath = RenderingPath::UsePlayerSettings;  // state only
    bool useOcclusionCulling = true;                                 // state only

    // The rectangle in screen pixels and its width over height.
    Rect pixelRect() const;
    float aspect() const;
    bool seesLayer(int layer) const { return (static_cast<uint32_t>(cullingMask) >> layer) & 1u; }

    Vec3 worldToViewportPoint(Vec3 p) const;
    Vec3 viewportToWorldPoint(Vec3 v) const;
    Vec3 worldToScreenPoint(Vec3 p) const { return viewportToScreenPoint(worldToViewportPoint(p)); }
    Vec3 screenToWorldPoint(Vec3 s) const { return viewportToWorldPoint(screenToViewportPoint(s)); }
    Vec3 viewportToScreenPoint(Vec3 v) const;
    Vec3 screenToViewportPoint(Vec3 s) const;
    // From the near plane through the point.
    Ray viewportPointToRay(Vec3 v) const;
    Ray screenPointToRay(Vec3 s) const { return viewportPointToRay(screenToViewportPoint(s)); }

    // The first enabled camera tagged "MainCamera", or none.
    static Camera* main();
    // Enabled cameras on active objects, by depth (lowest first), then creation order.
    static std::vector<Camera*> allCameras();

    void onEnable() override;
    void onDisable() override;

private:
    Vec2 halfExtentAt(float distance) const;
};

}  // namespace engine
