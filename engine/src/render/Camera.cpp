/*
 * Describes a view and converts points between world, viewport and screen. Viewport x and y run
 * from 0 to 1 across the camera's rectangle, and z carries the distance along its forward axis.
 * Both world conversions use halfExtentAt, so they undo each other where the view has a size.
 * Enabled cameras are listed in the RenderWorld, which main and allCameras read.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/Describe.h"
#include "engine/Transform.h"

#include <cmath>

namespace engine {

void Camera::describe(TypeInfo<Camera>& t) {
    t.base<Behaviour>();
    t.field("orthographic", &Camera::orthographic);
    t.field("orthographicSize", &Camera::orthographicSize);
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.field("depth", &Camera::depth);
    t.field("cullingMask", &Camera::cullingMask);
    t.field("backgroundColor", &Camera::backgroundColor);
    t.field("rect", &Camera::rect);
    t.field("renderingPath", &Camera::renderingPath);
    t.field("useOcclusionCulling", &Camera::useOcclusionCulling);
}

void Camera::onEnable() { RenderWorld::of(world()).add(this); }
void Camera::onDisable() { RenderWorld::of(world()).remove(this); }

// rect holds fractions of the screen, with z as width and w as height: (0.5, 0, 0.5, 1) on
// 1280x720 gives x 640, y 0 and size 640x720.
Rect Camera::pixelRect() const {
    const Screen& s = world().screen();
    auto w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    return Rect{rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// The field of view is vertical and in degrees: 90 at distance 10 gives a half height of 10. An
// orthographic view ignores the distance.
Vec2 Camera::halfExtentAt(float distance) const {
    float halfH = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDeg2Rad / 2);
    return {halfH * aspect(), halfH};
}

Vec3 Camera::worldToViewportPoint(Vec3 p) const {
    Vec3 local = transform()->rotation().inverse() * (p - transform()->position());
    Vec2 half = halfExtentAt(local.z);
    // At the eye of a perspective camera the view has no size; the centre is returned instead of
    // dividing by zero.
    if (std::fabs(half.x) < 1e-12f || std::fabs(half.y) < 1e-12f) return {0.5f, 0.5f, local.z};
    return {(local.x / half.x + 1) / 2, (local.y / half.y + 1) / 2, local.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    Vec2 half = halfExtentAt(v.z);
    Vec3 local{(v.x * 2 - 1) * half.x, (v.y * 2 - 1) * half.y, v.z};
    return transform()->position() + transform()->rotation() * local;
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

// The ray starts on the near plane. In perspective it points away from the eye through that point,
// so nearClipPlane must not be zero.
Ray Camera::viewportPointToRay(Vec3 v) const {
    Vec3 onNear = viewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray{onNear, transform()->forward()};
    return Ray{onNear, (onNear - transform()->position()).normalized()};
}

// Cameras come sorted by depth, so the lowest tagged one wins; null if no enabled camera has the
// tag.
Camera* Camera::main() {
    for (Camera* c : RenderWorld::of(World::current()).cameras())
        if (c->gameObject()->compareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderWorld::of(World::current()).cameras(); }

}  // namespace engine

ENGINE_DESCRIBED(engine::Camera)
