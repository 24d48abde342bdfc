#pragma once
// Pinch, scroll-wheel and one-finger drag for a camera, run in the physics step: the part the map
// camera's mover and the library's battle camera mover share. Touch positions are sampled each
// step and moves are measured from the last sample; there is no inertia. An orthographic camera
// zooms by its size, a perspective one along its forward axis within the tracked height. Battle
// cameras are kept over their map by the clamp set `mapIndex` (1 or 2 here; a derived mover may
// add more).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class BoxCollider;
}

namespace models::bremto {

class TouchZoomMover : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TouchZoomMover>& t);

    void start() override;
    void fixedUpdate() override;

    // The zoom row of the clamp table on the camera's local position (z kept). True when
    // `mapIndex` names a set this mover knows.
    virtual bool zoomClamp();
    // The battle clamp of sets 1 and 2, applied at once when `isBattleCamera` is on.
    void battleClamp();

    // The clamp of a value into [lo, hi]: below lo gives lo, else above hi gives hi, so an empty
    // range yields one of its ends.
    static float clampTo(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

    bool isZoom = true;
    float zoomSpeed = 1;
    float zoomMin = 0;
    float zoomMax = 50;
    engine::Vec2 temp_touch1;
    engine::Vec2 temp_touch2;
    engine::Vec3 temp_v3;
    float cur_posY = 28;
    bool isMove = true;
    float moveSpeed_X = 1;
    float moveSpeed_Y = 1;
    float sizeX = 1.58f;
    bool isBattleCamera = false;
    int mapIndex = 0;
    engine::Ref<engine::Transform> myTra;
    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::BoxCollider> box;

protected:
    // Hooks of the derived movers: after the zoom branch's clamp (the two-finger turn), the drag
    // without bounds (false: the plain drag rule applies), after the drag branch and when idle.
    virtual void afterZoom() {}
    virtual bool dragInOwnAxes(engine::Vec2 /*delta*/) { return false; }
    virtual void afterDrag() {}
    virtual void onIdle() {}
    // The camera's size for the clamps (0 without a camera).
    float cameraSize() const;

private:
    void zoomBranch(int touches, float scroll);
    void pinch();
    void scrollZoom(float a);
    void orthographicZoom(float newSize);
    void heightRule(engine::Vec3 p0);
    void dragBranch(int touches);
    void dragWithinBox(engine::Vec2 delta);
};

}  // namespace models::bremto
