/*
 * Extends the library's camera mover with limits for clamp set 3, a two-finger turn and a record
 * of where a tap began. The clamping and dragging hooks act on mapIndex, while targetLook goes by
 * type, so a sub map needs both set. The turn works from one frame to the next through rotTempV2,
 * which is zeroed when a drag ends or the mover idles, so that a new gesture starts without a
 * jump.
 */
#include "models/CameraZoomMover.h"

#include "engine/Describe.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <cmath>

namespace models {

namespace {

bool isZero(engine::Vec2 v) { return v.x == 0 && v.y == 0; }

// The unsigned angle between two screen vectors in degrees (0 when either is zero).
float angleBetween(engine::Vec2 a, engine::Vec2 b) {
    const float la = a.magnitude(), lb = b.magnitude();
    if (la < 1e-5f || lb < 1e-5f) return 0;
    float c = (a.x * b.x + a.y * b.y) / (la * lb);
    // Rounding can push the quotient just past 1 or -1, where acos would give NaN.
    c = c < -1 ? -1 : (c > 1 ? 1 : c);
    return std::acos(c) * engine::kRad2Deg;
}

}  // namespace

void CameraZoomMover::describe(engine::TypeInfo<CameraZoomMover>& t) {
    t.base<bremto::TouchZoomMover>();
    t.field("type", &CameraZoomMover::type);
    t.field("isTouch", &CameraZoomMover::isTouch);
    t.field("rotTempV2", &CameraZoomMover::rotTempV2);
    t.field("touchPos", &CameraZoomMover::touchPos);
    t.field("isRot", &CameraZoomMover::isRot);
    t.method("targetLook", &CameraZoomMover::targetLook);
}

void CameraZoomMover::targetLook(engine::Transform* target) {
    if (type != mapType::sub || !target || !myTra) return;
    myTra->setPosition(target->position() + engine::Vec3{0, 34.4f, -48.2f});
}

bool CameraZoomMover::zoomClamp() {
    if (mapIndex != 3) return TouchZoomMover::zoomClamp();
    engine::Vec3 l = myTra->localPosition();
    // These limits are tighter than those for dragging in dragInOwnAxes, where x may run from 30
    // to 120 and y from 10 to 100.
    l.x = clampTo(l.x, 35, 90);
    l.y = clampTo(l.y, 26, 72);
    myTra->setLocalPosition(l);
    return true;
}

bool CameraZoomMover::dragInOwnAxes(engine::Vec2 delta) {
    if (mapIndex != 3) return false;
    // Only the x and y parts of a move in the camera's own axes remain: the local z goes back.
    const float z = myTra->localPosition().z;
    // The camera moves against the finger: with moveSpeed_X at 2, a delta.x of 10 gives -10 * 2 *
    // 0.015 = -0.3 along its own x axis.
    myTra->translate(engine::Vec3{-delta.x * moveSpeed_X, 0, -delta.y * moveSpeed_Y} * 0.015f, engine::Space::Self);
    engine::Vec3 l = myTra->localPosition();
    myTra->setLocalPosition({clampTo(l.x, 30, 120), clampTo(l.y, 10, 100), z});
    return true;
}

// Turns the camera by the change in the angle of the line between the fingers. Half that line,
// from the midpoint to the first finger, is kept in rotTempV2, and the first frame of a gesture
// only stores it.
void CameraZoomMover::afterZoom() {
    if (!isRot || world().input().touchCount() < 2) return;
    const engine::Vec2 mid = (temp_touch1 + temp_touch2) * 0.5f;
    const engine::Vec2 now = temp_touch1 - mid;
    if (!isZero(rotTempV2)) {
        // The angles are unsigned, so the reference is up for a vector on the right and down
        // otherwise, which gives the difference a consistent sign on both sides. From (1, 0) to
        // (1, 1) the angles to up are 90 and 45, so the camera turns by -45 degrees.
        const engine::Vec2 reference = rotTempV2.x > 0 ? engine::Vec2{0, 1} : engine::Vec2{0, -1};
        const float a1 = angleBetween(rotTempV2, reference);
        const float a2 = angleBetween(now, reference);
        if (a1 != a2) myTra->rotate({0, a2 - a1, 0}, engine::Space::World);
    }
    rotTempV2 = now;
}

// Only keeps touchPos up to date and does not move the camera. A mouse press wins over a touch in
// the same frame, and a touch that moves clears the position, since it is no longer a tap.
void CameraZoomMover::update() {
    const engine::Input& in = world().input();
    const bool pressed = in.mouseButtonDown(0);
    if (isTouch) {
        if ((pressed || in.touchCount() > 0) && touchPos.x == 1 && touchPos.y == 1) touchPos = {};
        return;
    }
    if (pressed) {
        touchPos = in.mousePosition();
    } else if (in.touchCount() > 0) {
        const engine::Touch& t = in.touch(0);
        if (t.phase == engine::Touch::Phase::Began)
            touchPos = t.position;
        else if (t.phase == engine::Touch::Phase::Moved)
            touchPos = {};
    }
}

}  // namespace models

ENGINE_DESCRIBED(models::CameraZoomMover)
