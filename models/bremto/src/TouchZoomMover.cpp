/*
 * Zooms and pans a camera from touches, mouse and scroll wheel. Each fixedUpdate takes at most one
 * branch: zoom, drag or idle. temp_touch1 and temp_touch2 carry the last points from step to step,
 * with zero meaning none, and a set temp_touch2 tells the drag that a pinch came before. Zoom
 * moves pass through heightRule, and battle cameras are then held inside the limits of their map.
 * start has to run first, as it supplies myTra and sizeX.
 */
#include "bremto/TouchZoomMover.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace models::bremto {

namespace {

bool isZero(engine::Vec2 v) { return v.x == 0 && v.y == 0; }

float distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).magnitude(); }

// A point exactly on a face counts as outside.
bool strictlyInside(engine::Vec3 p, engine::Vec3 lo, engine::Vec3 hi) {
    return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && p.z > lo.z && p.z < hi.z;
}

}  // namespace

void TouchZoomMover::describe(engine::TypeInfo<TouchZoomMover>& t) {
    t.base<engine::Behaviour>();
    t.field("isZoom", &TouchZoomMover::isZoom);
    t.field("zoomSpeed", &TouchZoomMover::zoomSpeed);
    t.field("zoomMin", &TouchZoomMover::zoomMin);
    t.field("zoomMax", &TouchZoomMover::zoomMax);
    t.field("temp_touch1", &TouchZoomMover::temp_touch1);
    t.field("temp_touch2", &TouchZoomMover::temp_touch2);
    t.field("temp_v3", &TouchZoomMover::temp_v3);
    t.field("cur_posY", &TouchZoomMover::cur_posY);
    t.field("isMove", &TouchZoomMover::isMove);
    t.field("moveSpeed_X", &TouchZoomMover::moveSpeed_X);
    t.field("moveSpeed_Y", &TouchZoomMover::moveSpeed_Y);
    t.field("sizeX", &TouchZoomMover::sizeX);
    t.field("isBattleCamera", &TouchZoomMover::isBattleCamera);
    t.field("mapIndex", &TouchZoomMover::mapIndex);
    t.field("myTra", &TouchZoomMover::myTra);
    t.field("mCamera", &TouchZoomMover::mCamera);
    t.field("box", &TouchZoomMover::box);
}

void TouchZoomMover::start() {
    const engine::Screen& s = world().screen();
    // A screen without height would divide by zero, so 1.6 stands in.
    const float aspect = s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.6f;
    // Fits the sideways limit to the screen shape. At 16:9 the aspect is about 1.778, which gives
    // about 1.77 for map 2 and 1.76 for map 1; other maps keep the sizeX they have.
    if (mapIndex == 2)
        sizeX = (aspect - 1.6f) * -2.0f + 2.125f;
    else if (mapIndex == 1)
        sizeX = (aspect - 1.6f) + 1.58f;
    if (!myTra) myTra = engine::Ref<engine::Transform>(transform());
    if (!mCamera) mCamera = engine::Ref<engine::Camera>(getComponent<engine::Camera>());
}

float TouchZoomMover::cameraSize() const { return mCamera ? mCamera->orthographicSize : 0; }

void TouchZoomMover::fixedUpdate() {
    if (!myTra) return;
    const engine::Input& in = world().input();
    const int touches = in.touchCount();
    const float scroll = in.scrollAxis();
    // Zoom is tested first, so scrolling with the button held down zooms and does not drag.
    if ((touches >= 2 || scroll != 0) && isZoom) {
        zoomBranch(touches, scroll);
    } else if ((touches == 1 || in.mouseButton(0)) && isMove) {
        // If fingers are down but no branch is allowed, the stored points stay; they are cleared
        // only once no touch is left.
        dragBranch(touches);
    } else if (touches == 0) {
        temp_touch1 = {};
        temp_touch2 = {};
        onIdle();
    }
}

void TouchZoomMover::zoomBranch(int touches, float scroll) {
    if (touches > 1) pinch();
    if (scroll != 0) scrollZoom(scroll);
    // Comes after the zoom because the limits depend on the new camera size.
    if (isBattleCamera) zoomClamp();
    afterZoom();
}

// The first step of a pinch only stores both points; zooming starts with the second, when there is
// something to compare.
void TouchZoomMover::pinch() {
    const engine::Input& in = world().input();
    const engine::Vec2 t0 = in.touch(0).position, t1 = in.touch(1).position;
    if (!isZero(temp_touch2)) {
        const float before = distance(temp_touch1, temp_touch2);
        const float now = distance(t0, t1);
        // From here to the end of the block both fields hold how far each finger moved, not where
        // it is; the last two lines store positions again.
        temp_touch1 = t0 - temp_touch1;
        temp_touch2 = t1 - temp_touch2;
        // The fingers' travel sets the strength and their spread the direction. From x 100 and 200
        // to 90 and 210 the spread grows from 100 to 120 and moved is 20, so an orthographic size
        // shrinks by 0.2 * zoomSpeed.
        const float moved = temp_touch1.magnitude() + temp_touch2.magnitude();
        if (before != now) {
            const engine::Vec3 p0 = myTra->position();
            temp_v3 = p0;
            const float sign = before < now ? 1.0f : -1.0f;
            if (mCamera && mCamera->orthographic)
                orthographicZoom(cameraSize() + sign * (moved * -0.1f) * zoomSpeed / 10.0f);
            else
                temp_v3 = p0 + myTra->forward() * (sign * moved * 0.1f * zoomSpeed);
            heightRule(p0);
        }
    }
    temp_touch1 = t0;
    temp_touch2 = t1;
}

// A positive scroll zooms in: 0.1 takes 0.02 * zoomSpeed off an orthographic size, or moves the
// camera 0.5 * zoomSpeed forward.
void TouchZoomMover::scrollZoom(float a) {
    const engine::Vec3 p0 = myTra->position();
    temp_v3 = p0;
    if (mCamera && mCamera->orthographic)
        orthographicZoom(cameraSize() + a / -5.0f * zoomSpeed);
    else
        temp_v3 = p0 + myTra->forward() * (a * 5.0f * zoomSpeed);
    heightRule(p0);
}

void TouchZoomMover::orthographicZoom(float newSize) {
    // Stops short of the bounds: a size on or past either bound is not applied at all.
    if (newSize > zoomMin && newSize < zoomMax) mCamera->orthographicSize = newSize;
}

// Takes the move planned in temp_v3 whole or not at all. dy is positive on the way down. With
// cur_posY 10, a rise of 2 gives h = 12 and is refused if zoomMax is 11. Only moves further
// outwards are refused, so a height outside the range can still come back. An orthographic zoom
// leaves temp_v3 at p0 and passes with dy = 0.
void TouchZoomMover::heightRule(engine::Vec3 p0) {
    const float dy = p0.y - temp_v3.y;
    const float h = cur_posY - dy;
    if ((dy < 0 && h > zoomMax) || (dy > 0 && h < zoomMin)) return;
    cur_posY = h;
    // Must come before the camera moves, since the offset is taken from its old position.
    if (box) box->transform()->setPosition(box->transform()->position() + (temp_v3 - myTra->position()));
    myTra->setPosition(temp_v3);
}

// Knows only maps 1 and 2; for others it changes nothing and returns false.
bool TouchZoomMover::zoomClamp() {
    if (mapIndex != 1 && mapIndex != 2) return false;
    const float size = cameraSize();
    engine::Vec3 l = myTra->localPosition();
    if (mapIndex == 1) {
        // The larger the view, the narrower the range: size 10 with sizeX 1.58 allows x from -26.2
        // to 21.7, and y from -12.5 to 8.
        l.x = clampTo(l.x, size * sizeX - 42.0f, 37.5f - size * sizeX);
        l.y = clampTo(l.y, size - 22.5f, 18.0f - size);
    } else {
        // This map is symmetric about zero: size 20 with sizeX 2 allows x up to 56 and y up to 28
        // either way.
        l.x = clampTo(l.x, -(48.0f - size) * sizeX, (48.0f - size) * sizeX);
        l.y = clampTo(l.y, -(48.0f - size), 48.0f - size);
    }
    myTra->setLocalPosition(l);
    return true;
}

void TouchZoomMover::battleClamp() {
    // The qualified name runs this class's own clamp, even if a derived class has another.
    if (isBattleCamera && myTra && (mapIndex == 1 || mapIndex == 2)) TouchZoomMover::zoomClamp();
}

void TouchZoomMover::dragBranch(int touches) {
    const engine::Input& in = world().input();
    if (!isZero(temp_touch2)) {
        // The last step was a pinch: the drag starts afresh from this step's point.
        temp_touch1 = {};
        temp_touch2 = {};
    }
    const engine::Vec2 c = touches == 1 ? in.touch(0).position : in.mousePosition();
    if (!isZero(temp_touch1)) {
        const engine::Vec2 delta = c - temp_touch1;
        // A box takes precedence. Otherwise a battle camera may handle the drag in dragInOwnAxes,
        // and a true result skips the plain move.
        if (box) {
            dragWithinBox(delta);
        } else if (!(isBattleCamera && dragInOwnAxes(delta))) {
            engine::Vec3 l = myTra->localPosition();
            // The minus sign moves the camera against the pointer, so the scene follows it: 100
            // pixels to the right at moveSpeed_X 1 shift x by -1.5.
            l.x += -delta.x * 0.015f * moveSpeed_X;
            l.y += -delta.y * 0.015f * moveSpeed_Y;
            myTra->setLocalPosition(l);
            if (isBattleCamera) zoomClamp();
        }
    }
    // A zero point would read as "no point", so the previous one is kept.
    if (!isZero(c)) temp_touch1 = c;
    afterDrag();
}

void TouchZoomMover::dragWithinBox(engine::Vec2 delta) {
    const float y0 = myTra->position().y;
    const engine::Vec3 lo = box->boundsMin(), hi = box->boundsMax();
    const engine::Vec3 steps[2] = {myTra->right() * (-delta.x * 0.015f * moveSpeed_X),
                                   myTra->up() * (-delta.y * 0.015f * moveSpeed_Y)};
    // The two directions are tried one after the other, so a camera stopped by one side of the box
    // can still slide along it.
    for (const engine::Vec3& step : steps) {
        const engine::Vec3 n = myTra->position() + step;
        temp_v3 = n;
        // The test uses the full step, but the height stays at y0; only x and z are taken over.
        if (strictlyInside(n, lo, hi)) myTra->setPosition({n.x, y0, n.z});
    }
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::TouchZoomMover)
