/*
 * Moves and zooms a camera for shakes, skill focus and eased looks at a point. Public calls turn a
 * world point into an offset in the parent's space and start a routine that spreads the motion
 * over several frames. Look moves disable the component while they run and enable it again at the
 * end, and two of the three entry points refuse to start while it is disabled. Routines test myTra
 * again after waits because the transform can go away in between. shakeCamera and the two anchors
 * are static, so all instances share them.
 */
#include "bremto/BR_CameraZoomMover.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace models::bremto {

engine::Ref<BR_CameraZoomMover> BR_CameraZoomMover::shakeCamera;
float BR_CameraZoomMover::cameraAnchorX = 0;
float BR_CameraZoomMover::cameraAnchorY = 0;

namespace {
// The share of the offset each of the ten eased steps adds: 0.05 growing to 0.14 of it.
float easedShare(int k) { return 0.5f + 0.1f * static_cast<float>(k); }
}  // namespace

void BR_CameraZoomMover::describe(engine::TypeInfo<BR_CameraZoomMover>& t) {
    t.base<TouchZoomMover>();
    t.field("isShake", &BR_CameraZoomMover::isShake);
    t.field("shakeLevel", &BR_CameraZoomMover::shakeLevel);
    t.field("isSkillUseFocus", &BR_CameraZoomMover::isSkillUseFocus);
    t.field("cameraWorldSize", &BR_CameraZoomMover::cameraWorldSize);
    t.field("skillStartCameraPos", &BR_CameraZoomMover::skillStartCameraPos);
    t.field("skillStartCameraZoomSize", &BR_CameraZoomMover::skillStartCameraZoomSize);
    t.field("skillUseFocusGO", &BR_CameraZoomMover::skillUseFocusGO);
    t.method("shakeStart", &BR_CameraZoomMover::shakeStart);
    t.method("shakeStop", &BR_CameraZoomMover::shakeStop);
    t.method("cameraPosChack", &BR_CameraZoomMover::cameraPosChack);
    t.method("cameraSizeInit", &BR_CameraZoomMover::cameraSizeInit);
    t.method("cameraRightMove", &BR_CameraZoomMover::cameraRightMove);
    t.method("cameraLeftMove", &BR_CameraZoomMover::cameraLeftMove);
    t.method("cameraUpMove", &BR_CameraZoomMover::cameraUpMove);
    t.method("cameraDownMove", &BR_CameraZoomMover::cameraDownMove);
    t.method("skillFocus", &BR_CameraZoomMover::skillFocus);
    t.method("skillFocusEnd", &BR_CameraZoomMover::skillFocusEnd);
    t.method("cameraLookMove", &BR_CameraZoomMover::cameraLookMove);
    t.method("cameraLookMoveZoom", &BR_CameraZoomMover::cameraLookMoveZoom);
    t.method("cameraCriLMZ", &BR_CameraZoomMover::cameraCriLMZ);
    t.method("setStartCameraPosZoomSize", &BR_CameraZoomMover::setStartCameraPosZoomSize);
    t.method("skillEndReturnCameraPos", &BR_CameraZoomMover::skillEndReturnCameraPos);
    t.routine("cameraShake", &BR_CameraZoomMover::cameraShake);
    t.routine("zoomSet", &BR_CameraZoomMover::zoomSet);
    t.routine("skillFocusStart", &BR_CameraZoomMover::skillFocusStart);
}

// Among several cameras with isShake set, the last to register is the one held in shakeCamera.
void BR_CameraZoomMover::registerShake() {
    if (isShake) shakeCamera = engine::Ref<BR_CameraZoomMover>(this);
}

void BR_CameraZoomMover::onEnable() { registerShake(); }

void BR_CameraZoomMover::start() {
    TouchZoomMover::start();
    registerShake();
}

void BR_CameraZoomMover::onDestroy() {
    // Routines are stopped before the references they use are cleared.
    stopAllRoutines();
    skillUseFocusGO = {};
    myTra = {};
    mCamera = {};
    box = {};
}

// Without a camera this does nothing, so the zoom routines can run through regardless.
void BR_CameraZoomMover::setSize(float s) {
    if (mCamera) mCamera->orthographicSize = s;
}

void BR_CameraZoomMover::shakeStart() { startRoutine("cameraShake"); }

void BR_CameraZoomMover::shakeStop() {
    // The level is cleared as well, so it must be set above 0 again before shakeStart can give a
    // repeating shake.
    shakeLevel = 0;
    stopRoutine("cameraShake");
}

engine::Routine BR_CameraZoomMover::cameraShake() {
    co_await engine::wait::nextFrame();
    // Up, down, left and right cancel out, so at a constant level the four steps themselves add no
    // lasting offset.
    const engine::Vec3 dirs[4] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) co_await engine::wait::nextFrame();
        if (!myTra) co_return;
        myTra->setLocalPosition(myTra->localPosition() + dirs[i] * shakeLevel);
        cameraPosChack();
    }
    // The restart's one-frame wait falls in the next frame, so the loop runs without a gap.
    if (shakeLevel > 0) startRoutine("cameraShake");
}

engine::Routine BR_CameraZoomMover::zoomSet(float size) {
    isZoom = false;
    // Going from size 10 to 6 makes each of the ten steps -0.4.
    const float step = (size - cameraSize()) / 10.0f;
    for (int i = 0; i < 10; ++i) {
        if (i > 0) co_await engine::wait::nextFrame();
        setSize(cameraSize() + step);
        cameraPosChack();
    }
    co_await engine::wait::nextFrame();
    // Setting the exact target removes rounding left over from the added steps.
    setSize(size);
    isZoom = true;
}

void BR_CameraZoomMover::cameraSizeInit() {
    if (!mCamera) return;
    // Lower left minus upper right makes both parts negative for an unrotated camera: a view 16
    // wide gives -16, stored as -26.72. The move methods rely on this sign, so subtracting half of
    // it goes right or up.
    engine::Vec3 s = mCamera->viewportToWorldPoint({0, 0, 0}) - mCamera->viewportToWorldPoint({1, 1, 0});
    cameraWorldSize = {s.x * 1.67f, s.y * 1.045f, 0};
}

// The view is measured again on each call, so the result follows the current zoom.
engine::Vec3 BR_CameraZoomMover::getFocusCameraPosLocalPos(float x, float y) {
    cameraSizeInit();
    return {cameraWorldSize.x * x, cameraWorldSize.y * y, 0};
}

// Uses cameraWorldSize as last measured, so cameraSizeInit has to run first and again after a
// zoom. With a stored width of -26.72 the camera goes 13.36 to the right.
void BR_CameraZoomMover::cameraRightMove() {
    if (myTra) myTra->setLocalPosition(myTra->localPosition() - engine::Vec3{cameraWorldSize.x * 0.5f, 0, 0});
}
void BR_CameraZoomMover::cameraLeftMove() {
    if (myTra) myTra->setLocalPosition(myTra->localPosition() + engine::Vec3{cameraWorldSize.x * 0.5f, 0, 0});
}
void BR_CameraZoomMover::cameraUpMove() {
    if (myTra) myTra->setLocalPosition(myTra->localPosition() - engine::Vec3{0, cameraWorldSize.y * 0.5f, 0});
}
void BR_CameraZoomMover::cameraDownMove() {
    if (myTra) myTra->setLocalPosition(myTra->localPosition() + engine::Vec3{0, cameraWorldSize.y * 0.5f, 0});
}

// Converts a world point to local space by placing the transform there, reading its local position
// and putting it back. The original z is kept so the camera's depth does not change. myTra must be
// set.
engine::Vec3 BR_CameraZoomMover::projectLocal(engine::Vec3 worldPoint) {
    const engine::Vec3 kept = myTra->localPosition();
    myTra->setPosition(worldPoint);
    const engine::Vec3 at = myTra->localPosition();
    myTra->setLocalPosition(kept);
    return {at.x, at.y, kept.z};
}

// Besides measuring, this disables the component, so a caller must follow it with a routine that
// enables it again.
engine::Vec3 BR_CameraZoomMover::lookOffset(engine::Vec3 worldPoint) {
    setEnabled(false);
    const engine::Vec3 p = projectLocal(worldPoint);
    const engine::Vec3 l = myTra->localPosition();
    return {p.x - l.x, p.y - l.y, 0};
}

void BR_CameraZoomMover::skillFocus(engine::GameObject* target) {
    skillUseFocusGO = engine::Ref<engine::GameObject>(target);
    isSkillUseFocus = true;
    startRoutine("skillFocusStart");
}

// The anchors are reset too, so the next focus is centred unless they are set anew.
void BR_CameraZoomMover::skillFocusEnd() {
    stopRoutine("skillFocusStart");
    isSkillUseFocus = false;
    skillUseFocusGO = {};
    cameraAnchorX = 0;
    cameraAnchorY = 0;
}

engine::Routine BR_CameraZoomMover::skillFocusStart() {
    if (!skillUseFocusGO || !myTra) co_return;
    // The target is read before the wait and applied after it, so the camera follows one frame
    // behind.
    const engine::Vec3 p = projectLocal(skillUseFocusGO->transform()->position());
    co_await engine::wait::nextFrame();
    if (!myTra) co_return;
    engine::Vec3 at = p;
    // The view size is negative, so a positive x anchor places the camera to the right of the
    // target, which then appears left of centre.
    if (cameraAnchorX != 0 || cameraAnchorY != 0) at -= getFocusCameraPosLocalPos(cameraAnchorX, cameraAnchorY);
    myTra->setLocalPosition(at);
    startRoutine("skillFocusStart");
}

void BR_CameraZoomMover::cameraLookMove(engine::Vec3 point) {
    if (!myTra) return;
    startRoutine("icameraLookMove", icameraLookMove(lookOffset(point)));
}

// Ignored during a skill focus or while another look move has the component disabled.
void BR_CameraZoomMover::cameraLookMoveZoom(engine::Vec3 point) {
    if (isSkillUseFocus || !enabled() || !myTra) return;
    startRoutine("icameraLookMoveZoom", icameraLookMoveZoom(lookOffset(point)));
}

void BR_CameraZoomMover::cameraCriLMZ(engine::Vec3 point) {
    if (!enabled() || !myTra) return;
    startRoutine("icameraCriLMZ", icameraCriLMZ(lookOffset(point)));
}

// The offset is taken by value because the routine outlives the call that started it.
engine::Routine BR_CameraZoomMover::icameraLookMove(engine::Vec3 offset) {
    co_await engine::wait::nextFrame();
    offset = offset / 10.0f;
    co_await engine::wait::nextFrame();
    for (int k = 0; k < 10; ++k) {
        if (k > 0) co_await engine::wait::nextFrame();
        if (!myTra) co_return;
        myTra->setLocalPosition(myTra->localPosition() + offset * easedShare(k));
        cameraPosChack();
    }
    setEnabled(true);
}

engine::Routine BR_CameraZoomMover::icameraLookMoveZoom(engine::Vec3 offset) {
    const float s = cameraSize();
    // Only a size above 6 is reduced. From 10, z is -0.4 and the ten steps end at 6.2; a size of 6
    // or less gives z 0 and stays as it is.
    const float z = s > 6 ? (6 - s) / 10.0f : 0;
    co_await engine::wait::nextFrame();
    offset = offset / 10.0f;
    co_await engine::wait::nextFrame();
    for (int k = 0; k < 10; ++k) {
        if (k > 0) co_await engine::wait::nextFrame();
        if (!myTra) co_return;
        myTra->setLocalPosition(myTra->localPosition() + offset * easedShare(k));
        float size = cameraSize() + z * easedShare(k);
        if (z != 0 && size < 6) size = 6;
        setSize(size);
        cameraPosChack();
    }
    setEnabled(true);
}

engine::Routine BR_CameraZoomMover::icameraCriLMZ(engine::Vec3 offset) {
    co_await engine::wait::nextFrame();
    const float s = cameraSize();
    // The same scheme with a limit of 10: from size 20, z is -1 and the zoom in ends at 10.5.
    const float z = s > 10 ? (10 - s) / 10.0f : 0;
    if (!myTra) co_return;
    // The starting place is recorded before the first step so the second half can head back to it.
    const engine::Vec3 back = myTra->localPosition();
    co_await engine::wait::nextFrame();
    offset = offset / 10.0f;
    co_await engine::wait::nextFrame();
    for (int k = 0; k < 10; ++k) {
        if (k > 0) co_await engine::wait::nextFrame();
        if (!myTra) co_return;
        myTra->setLocalPosition(myTra->localPosition() + offset * easedShare(k));
        float size = cameraSize() + z * easedShare(k);
        if (z != 0 && size < 10) size = 10;
        setSize(size);
        cameraPosChack();
    }
    co_await engine::wait::seconds(0.1);
    if (!myTra) co_return;
    const engine::Vec3 l = myTra->localPosition();
    // The way back is measured from where the camera actually ended, not by reversing the offset.
    const engine::Vec3 step = engine::Vec3{back.x - l.x, back.y - l.y, 0} / 10.0f;
    co_await engine::wait::nextFrame();
    for (int k = 0; k < 10; ++k) {
        if (k > 0) co_await engine::wait::nextFrame();
        if (!myTra) co_return;
        myTra->setLocalPosition(myTra->localPosition() + step * easedShare(k));
        // Subtracting the same shares undoes the zoom: 10.5 rises by 9.5 to 20.
        setSize(cameraSize() - z * easedShare(k));
        cameraPosChack();
    }
    setEnabled(true);
}

void BR_CameraZoomMover::setStartCameraPosZoomSize() {
    // A zero vector means nothing is recorded, so repeated calls keep the first pose until it has
    // been used.
    if (skillStartCameraPos != engine::Vec3{} || !myTra) return;
    skillStartCameraPos = myTra->position();
    skillStartCameraZoomSize = cameraSize();
}

void BR_CameraZoomMover::skillEndReturnCameraPos() {
    // Without a recorded pose there is nothing to return to (not the origin at size 0).
    if (skillStartCameraPos == engine::Vec3{}) return;
    // The move changes only the position and zoomSet only the size, so both can run side by side.
    cameraLookMove(skillStartCameraPos);
    startRoutine("zoomSet", engine::Value(skillStartCameraZoomSize));
    // Clearing the pose lets the next skill record its own; the move has already worked out its
    // offset from it.
    skillStartCameraPos = {};
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::BR_CameraZoomMover)
