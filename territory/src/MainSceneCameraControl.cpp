/*
 * Moves and zooms the home camera from touch or mouse input. Each update first checks for an open
 * popup, then picks one gesture by touch count: two fingers zoom, one finger drags, any other
 * count falls to the mouse. Drags and orthographic zooms end in LimitPos, which pulls the camera
 * back inside bounds that depend on the current zoom.
 */
#include "territory/MainSceneCameraControl.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace territory {

void MainSceneCameraControl::describe(engine::TypeInfo<MainSceneCameraControl>& t) {
    t.base<engine::Behaviour>();
    t.field("minZoomSize", &MainSceneCameraControl::minZoomSize);
    t.field("maxZoomSize", &MainSceneCameraControl::maxZoomSize);
}

void MainSceneCameraControl::awake() {
    auto* root = engine::GameObject::find("GameScene");
    popupUI_ = engine::Ref<engine::Transform>(root ? root->transform()->find("UI Root/PopUpUI") : nullptr);
}

// Popups are children of "PopUpUI", and one active child is enough to freeze the camera. If
// awake() found no such object, the camera is never blocked.
bool MainSceneCameraControl::isPopupIn() const {
    engine::Transform* popups = popupUI_.get();
    if (!popups) return false;
    for (int i = 0; i < popups->childCount(); ++i)
        if (popups->child(i)->gameObject()->activeInHierarchy()) return true;
    return false;
}

void MainSceneCameraControl::update() {
    if (isPopupIn()) return;
    const int touches = world().input().touchCount();
    if (touches == 2) pinch();
    else if (touches == 1) pan();
    else mouse();
}

void MainSceneCameraControl::pinch() {
    const engine::Input& in = world().input();
    const engine::Touch& t0 = in.touch(0);
    const engine::Touch& t1 = in.touch(1);
    // Position minus delta is where a finger was before this movement, so the old finger distance
    // needs no stored state. Fingers going from 200 to 260 apart give -60 before scaling by
    // kPinch.
    const float before = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).magnitude();
    const float now = (t0.position - t1.position).magnitude();
    const float change = (before - now) * kPinch;
    auto* camera = getComponent<engine::Camera>();
    if (!camera) return;
    if (camera->orthographic) {
        float size = camera->orthographicSize + change;
        if (size > maxZoomSize) size = maxZoomSize;
        if (size < minZoomSize) size = minZoomSize;
        // The floor of 0.1 keeps the size positive even if minZoomSize is set to zero or less in
        // the content.
        camera->orthographicSize = std::max(size, 0.1f);
        // The bounds depend on the size just set, so a position that was allowed before the zoom
        // may now lie outside them.
        LimitPos();
    } else {
        camera->fieldOfView = std::clamp(camera->fieldOfView + change, 0.1f, 179.9f);
    }
}

void MainSceneCameraControl::pan() {
    const engine::Touch& t = world().input().touch(0);
    switch (t.phase) {
        case engine::Touch::Phase::Began:
        // A new drag starts from its own finger position; otherwise the first step would jump from
        // where the last drag ended.
        case engine::Touch::Phase::Ended: prePos = t.position - t.deltaPosition; break;
        case engine::Touch::Phase::Moved: {
            nowPos = t.position - t.deltaPosition;
            // Old minus new, so the step is opposite in sign to the finger's movement before kPan
            // scales it: from x 100 to 110 gives -10.
            const engine::Vec2 step = (prePos - nowPos) * kPan;
            movePos = {step.x, step.y, 0};
            engine::Vec3 p = transform()->localPosition();
            transform()->setLocalPosition({p.x + movePos.x, p.y + movePos.y, p.z});
            LimitPos();
            prePos = t.position - t.deltaPosition;
            break;
        }
        default: break;
    }
}

void MainSceneCameraControl::mouse() {
    const engine::Input& in = world().input();
    if (!in.mouseButton(0)) return;
    movePos = {in.axis("Mouse X"), in.axis("Mouse Y"), 0};
    engine::Vec3 p = transform()->localPosition();
    transform()->setLocalPosition({p.x - movePos.x, p.y - movePos.y, p.z});
    LimitPos();
}

// The bounds shrink as the orthographic size grows. Size 3 gives x = 1.3 * 2.3 / 1.3 = 2.3 and y =
// (2.99 + 2.3) / 1.3, about 4.07; at size 4.3 x has come down to 0 and y to about 1.77.
engine::Vec2 MainSceneCameraControl::limitsFor(float size) {
    float x = (1.3f - (size - 3)) * 2.3f;
    float y = (1.3f - (size - 3)) * 2.3f + 2.3f;
    if (x > 0) x /= 1.3f;
    if (y > 0) y /= 1.3f;
    return {x, y};
}

void MainSceneCameraControl::LimitPos() {
    auto* camera = getComponent<engine::Camera>();
    const engine::Vec2 limit = limitsFor(camera ? camera->orthographicSize : minZoomSize);
    engine::Vec3 p = transform()->localPosition();
    if (p.x < -limit.x) p.x = -limit.x;
    if (p.x > limit.x) p.x = limit.x;
    if (p.y < -limit.y) p.y = -limit.y;
    if (p.y > limit.y) p.y = limit.y;
    transform()->setLocalPosition(p);
}

}  // namespace territory

ENGINE_DESCRIBED(territory::MainSceneCameraControl)
