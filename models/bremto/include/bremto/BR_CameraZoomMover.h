#pragma once
// The library's battle camera mover: the shared pinch, scroll and drag of `TouchZoomMover` plus
// the skill effects the cut-in controller and the skill projectile drive through the registered
// `shakeCamera`: a four-frame shake loop, a focus that follows an object one frame late, eased
// look moves that glide 95 % of the way to a point (plain, with a zoom-in to 6, or with a zoom-in
// to 10, a pause and a return), a stepped zoom, half-screen steps and the pose before a skill.
// The mover is disabled for the whole of a look move, so touches are ignored meanwhile.
#include "bremto/TouchZoomMover.h"

namespace models::bremto {

class BR_CameraZoomMover : public TouchZoomMover {
public:
    static void describe(engine::TypeInfo<BR_CameraZoomMover>& t);
    static engine::Ref<BR_CameraZoomMover> shakeCamera;
    static float cameraAnchorX;
    static float cameraAnchorY;

    void onEnable() override;
    void start() override;
    void onDestroy() override;

    void shakeStart();
    void shakeStop();
    void cameraPosChack() { battleClamp(); }
    void cameraSizeInit();
    engine::Vec3 getFocusCameraPosLocalPos(float x, float y);
    void cameraRightMove();
    void cameraLeftMove();
    void cameraUpMove();
    void cameraDownMove();
    void skillFocus(engine::GameObject* target);
    void skillFocusEnd();
    void cameraLookMove(engine::Vec3 point);
    void cameraLookMoveZoom(engine::Vec3 point);
    void cameraCriLMZ(engine::Vec3 point);
    void setStartCameraPosZoomSize();
    // Back to the recorded pose and size; without a recorded pose it does nothing.
    void skillEndReturnCameraPos();

    // Routines started by name.
    engine::Routine cameraShake();
    engine::Routine zoomSet(float size);
    engine::Routine skillFocusStart();
    engine::Routine icameraLookMove(engine::Vec3 offset);
    engine::Routine icameraLookMoveZoom(engine::Vec3 offset);
    engine::Routine icameraCriLMZ(engine::Vec3 offset);

    bool isShake = false;
    float shakeLevel = 0;
    bool isSkillUseFocus = false;
    engine::Vec3 cameraWorldSize;
    engine::Vec3 skillStartCameraPos;
    float skillStartCameraZoomSize = 0;
    engine::Ref<engine::GameObject> skillUseFocusGO;

private:
    void registerShake();
    // The point projected onto the camera's plane: its local x and y with the local z kept.
    engine::Vec3 projectLocal(engine::Vec3 worldPoint);
    engine::Vec3 lookOffset(engine::Vec3 worldPoint);
    void setSize(float s);
};

}  // namespace models::bremto
