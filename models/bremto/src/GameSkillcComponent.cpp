/*
 * Drives the camera and game speed during a skill cut-in. skillStart takes a shared lock and
 * launches skillParamChack, which applies the fields once per frame, so changing those fields
 * while it runs changes zoom, shake, time scale and camera anchor. The filter belongs to the
 * object held in skillFoucsGO, and calls from other objects leave it alone. fillterOff gives up
 * the filter and skillEnd resets the fields and frees the lock; each of them stops the routine.
 */
#include "bremto/GameSkillcComponent.h"

#include "bremto/BR_CameraZoomMover.h"
#include "bremto/GameFilter.h"
#include "engine/Clock.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace models::bremto {

// The base that gameSpeed is multiplied by, shared by all instances.
float GameSkillcComponent::tempSpeed = 1;
// Shared by all instances: while it is true, a skillStart on any object does nothing, until a
// skillEnd clears it.
bool GameSkillcComponent::isSkillStart = false;
engine::Ref<engine::GameObject> GameSkillcComponent::skillFoucsGO;

namespace {
// Serves both as the mark for "no zoom asked" and as the size restored after a zoom, so the two
// meanings must stay equal.
constexpr float kNoZoom = 6;
}  // namespace

void GameSkillcComponent::describe(engine::TypeInfo<GameSkillcComponent>& t) {
    t.base<engine::Behaviour>();
    t.field("gameSpeed", &GameSkillcComponent::gameSpeed);
    t.field("shakePower", &GameSkillcComponent::shakePower);
    t.field("orthographicSize", &GameSkillcComponent::orthographicSize);
    t.field("isZoomSize", &GameSkillcComponent::isZoomSize);
    t.field("isShake", &GameSkillcComponent::isShake);
    t.field("skillTest", &GameSkillcComponent::skillTest);
    t.field("cameraPosX", &GameSkillcComponent::cameraPosX);
    t.field("cameraPosY", &GameSkillcComponent::cameraPosY);
    t.method("skillStart", &GameSkillcComponent::skillStart);
    t.method("fillterOn", &GameSkillcComponent::fillterOn);
    t.method("fillterOff", &GameSkillcComponent::fillterOff);
    t.method("skillEndCameraReturnPoovrint", &GameSkillcComponent::skillEndCameraReturnPoovrint);
    t.method("skillEnd", &GameSkillcComponent::skillEnd);
    t.routine("skillParamChack", &GameSkillcComponent::skillParamChack);
}

void GameSkillcComponent::start() {
    if (skillTest) skillStart();
}

void GameSkillcComponent::onDestroy() { stopAllRoutines(); }

// The owner is compared by object, so several components on one object share ownership.
bool GameSkillcComponent::ownsFilter() const { return skillFoucsGO.get() == gameObject(); }

void GameSkillcComponent::skillStart() {
    if (isSkillStart) return;
    isSkillStart = true;
    skillFoucsGO = engine::Ref<engine::GameObject>(gameObject());
    startRoutine("skillParamChack");
}

void GameSkillcComponent::fillterOn() {
    // Takes ownership only if nobody has it; a filter held by another object stays with that
    // object.
    if (!skillFoucsGO) skillFoucsGO = engine::Ref<engine::GameObject>(gameObject());
    if (GameFilter::filter && ownsFilter()) GameFilter::filter->gameObject()->setActive(true);
}

void GameSkillcComponent::fillterOff() {
    // A filter that is already hidden ends the call here, so ownership, routine and camera stay as
    // they are.
    if (!GameFilter::filter || !ownsFilter() || !GameFilter::filter->shown()) return;
    GameFilter::filter->gameObject()->setActive(false);
    skillFoucsGO = {};
    // The routine has to stop before "speedSet" is sent, or its next pass would write the time
    // scale again.
    stopRoutine("skillParamChack");
    if (engine::GameObject* manage = world().find("GameManage")) manage->sendMessage("speedSet", {}, true);
    if (BR_CameraZoomMover* cam = BR_CameraZoomMover::shakeCamera.get()) cam->skillEndReturnCameraPos();
}

void GameSkillcComponent::skillEndCameraReturnPoovrint() {
    if (!ownsFilter()) return;
    if (BR_CameraZoomMover* cam = BR_CameraZoomMover::shakeCamera.get()) cam->skillEndReturnCameraPos();
}

void GameSkillcComponent::skillEnd() {
    // These are the neutral values: no anchor change, full speed, no shake and no zoom.
    cameraPosX = cameraPosY = 0;
    gameSpeed = 1;
    shakePower = 0;
    orthographicSize = kNoZoom;
    stopRoutine("skillParamChack");
    // Looks the camera up by its scene path when no reference is held, so that the shake can still
    // be stopped.
    if (!BR_CameraZoomMover::shakeCamera) {
        engine::GameObject* root = world().find("Root");
        engine::Transform* cam = root ? root->transform()->find("GameB_Scene/fingerGestures/B_cameraSet/Main Camera_d") : nullptr;
        if (cam) BR_CameraZoomMover::shakeCamera = engine::Ref<BR_CameraZoomMover>(cam->gameObject()->getComponent<BR_CameraZoomMover>());
    }
    if (BR_CameraZoomMover* cam = BR_CameraZoomMover::shakeCamera.get()) cam->shakeStop();
    isSkillStart = false;
}

engine::Routine GameSkillcComponent::skillParamChack() {
    co_await engine::wait::nextFrame();
    applyParameters();
    // The routine starts itself again by name after each pass, which makes it a per-frame loop
    // that stopRoutine can end.
    startRoutine("skillParamChack");
}

void GameSkillcComponent::applyParameters() {
    if (BR_CameraZoomMover* cam = BR_CameraZoomMover::shakeCamera.get()) {
        auto setSize = [cam](float s) {
            if (cam->mCamera) cam->mCamera->orthographicSize = s;
            cam->cameraPosChack();
        };
        if (orthographicSize != kNoZoom) {
            // A request of 2 becomes 4 and one of 30 becomes 19.5. isZoomSize remembers the zoom,
            // so the normal size is restored once and not written every frame.
            setSize(std::clamp(orthographicSize, 4.0f, 19.5f));
            isZoomSize = true;
        } else if (isZoomSize) {
            setSize(kNoZoom);
            isZoomSize = false;
        }
        // Shaking starts once when shakePower rises above 0, follows its value while it stays
        // there, and stops once when it falls back; isShake holds which of these phases applies.
        if (!isShake && shakePower > 0) {
            isShake = true;
            cam->shakeLevel = shakePower;
            cam->shakeStart();
        } else if (isShake) {
            if (shakePower > 0) {
                cam->shakeLevel = shakePower;
            } else {
                isShake = false;
                cam->shakeStop();
            }
        }
    }
    // With tempSpeed 2, a gameSpeed of 0.05 is raised to 0.1 and gives 0.2. The lower bound keeps
    // a gameSpeed of 0 from freezing the clock.
    const double scale = tempSpeed * std::clamp(gameSpeed, 0.1f, 1.0f);
    // Logs only when the scale differs from the clock's, since this runs every frame.
    if (world().clock().timeScale() != scale) ELOG_INFO("skill cut-in '{}': time scale {}", gameObject()->name(), scale);
    world().clock().setTimeScale(scale);
    // Zero means "leave the anchor as it is", so an anchor of exactly 0 cannot be set from here.
    if (cameraPosX != 0) BR_CameraZoomMover::cameraAnchorX = cameraPosX;
    if (cameraPosY != 0) BR_CameraZoomMover::cameraAnchorY = cameraPosY;
}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::GameSkillcComponent)
