/*
 * Keeps a label at the viewport position of a world target, moved by an offset and optionally held
 * inside the screen edges. The camera is chosen once in start; update does nothing without a
 * camera or target.
 */
#include "battle_hud/ObjectLabel.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace battle_hud {

void ObjectLabel::describe(engine::TypeInfo<ObjectLabel>& t) {
    t.base<engine::Behaviour>();
    t.field("Target", &ObjectLabel::Target);
    t.field("Offset", &ObjectLabel::Offset);
    t.field("ClampToScreen", &ObjectLabel::ClampToScreen);
    t.field("ClampBorderSize", &ObjectLabel::ClampBorderSize);
    t.field("UseMainCamera", &ObjectLabel::UseMainCamera);
    t.field("CameraToUse", &ObjectLabel::CameraToUse);
}

engine::Vec3 ObjectLabel::place(const engine::Camera& cam, engine::Vec3 target, engine::Vec3 offset, bool clamp,
                                float border) {
    // Without clamping the offset is added in world axes; the clamped path below adds it in the
    // camera's axes.
    if (!clamp) return cam.worldToViewportPoint(target + offset);
    const engine::Transform* ct = cam.transform();
    engine::Vec3 local = ct->inverseTransformPoint(target);
    // A target behind the camera is pulled to one unit in front, so z = -5 becomes 1 before the
    // offset is added.
    local.z = std::max(local.z, 1.0f);
    local = local + offset;
    engine::Vec3 v = cam.worldToViewportPoint(ct->transformPoint(local));
    // With a border of 0.05, x = 1.2 becomes 0.95. The border must not exceed 0.5, or the lower
    // bound would pass the upper one.
    v.x = std::clamp(v.x, border, 1 - border);
    v.y = std::clamp(v.y, border, 1 - border);
    return v;
}

void ObjectLabel::start() {
    cam_ = engine::Ref<engine::Camera>(UseMainCamera ? engine::Camera::main() : CameraToUse.get());
    if (!cam_) ELOG_ERROR("{}: no camera to place the label with", gameObject()->name());
}

void ObjectLabel::update() {
    if (!cam_ || !Target) return;
    transform()->setPosition(place(*cam_, Target->position(), Offset, ClampToScreen, ClampBorderSize));
}

}  // namespace battle_hud

ENGINE_DESCRIBED(battle_hud::ObjectLabel)
