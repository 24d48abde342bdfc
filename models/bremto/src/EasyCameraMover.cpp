/*
 * Moves a camera by touch: one finger pans, two fingers zoom. touch1 and touch2 hold the positions
 * from the last update, and (0, 0) in either means that nothing is stored yet, so each update
 * measures the change since the one before and then stores the new positions.
 */
#include "bremto/EasyCameraMover.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace models::bremto {

namespace {
bool isZero(engine::Vec2 v) { return v.x == 0 && v.y == 0; }
}  // namespace

void EasyCameraMover::describe(engine::TypeInfo<EasyCameraMover>& t) {
    t.base<engine::Behaviour>();
    t.field("touch1", &EasyCameraMover::touch1);
    t.field("touch2", &EasyCameraMover::touch2);
    t.method("setTouch", &EasyCameraMover::setTouch);
}

void EasyCameraMover::setTouch(int count) {
    const engine::Input& in = world().input();
    if (in.touchCount() > 0) touch1 = in.touch(0).position;
    if (count == 2 && in.touchCount() > 1) touch2 = in.touch(1).position;
}

void EasyCameraMover::update() {
    const engine::Input& in = world().input();
    const int n = in.touchCount();
    engine::Transform* t = transform();
    if (n == 2) {
        // Storing both fingers first makes the first distance change of a pinch zero, so the zoom
        // does not jump.
        if (isZero(touch2)) setTouch(2);
        const float now = (in.touch(0).position - in.touch(1).position).magnitude();
        const float before = (touch1 - touch2).magnitude();
        auto* cam = getComponent<engine::Camera>();
        if (cam && cam->orthographic) {
            // Spreading the fingers from 200 to 250 lowers the size by 0.5, which zooms in; the
            // floor of 1 keeps the size positive.
            cam->orthographicSize += (now - before) * -0.01f;
            if (cam->orthographicSize < 1) cam->orthographicSize = 1;
        } else {
            t->setLocalPosition(t->localPosition() + engine::Vec3::forward() * ((now - before) * 0.1f));
        }
        setTouch(2);
    } else if (n == 1) {
        if (!isZero(touch2)) {
            // A pinch just ended: start the pan afresh without a jump.
            touch1 = {};
            touch2 = {};
            setTouch(1);
            return;
        }
        if (isZero(touch1)) setTouch(1);
        // The view follows the finger: moving it 100 to the right shifts the camera by -1 in x.
        const engine::Vec2 d = (touch1 - in.touch(0).position) * 0.01f;
        t->setLocalPosition(t->localPosition() + engine::Vec3{d.x, d.y, 0});
        // Without this, the next update would count the same movement again.
        setTouch(1);
    } else if (!isZero(touch1)) {
        // Reached with no touch, or with three or more, so the next gesture starts from fresh
        // positions.
        touch1 = {};
        touch2 = {};
    }
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::EasyCameraMover)
