/*
 * Closes the scene with a monster that plays a summoning clip, stands idle for a while, plays the
 * same clip backwards and is hidden. DirEndBehaviour stops the camera routine and hands over to
 * AppearHideMonster, which then runs on its own timed waits. That routine starts EndAni as its
 * last step, so the ending comes after the monster is gone.
 */
#include "cutscenes/scenes/D_88020017.h"

#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animation.h"

namespace cutscenes {

void D_88020017::describe(engine::TypeInfo<D_88020017>& t) {
    t.base<Direction_3DScene>();
    t.routine("AppearHideMonster", &D_88020017::AppearHideMonster);
}

bool D_88020017::DirEndBehaviour() {
    stopRoutine("CameraAni");
    _corCameraAni = {};
    startRoutine("AppearHideMonster");
    return true;
}

engine::Routine D_88020017::AppearHideMonster() {
    co_await engine::wait::seconds(kBeforeSeconds);
    engine::GameObject* marker = underRoot(kMarker);
    if (!marker) ELOG_ERROR("content error: cut-scene {} has no marker \"{}\"", _strSceneName, kMarker);
    // Without a marker the monster still gets placed, at position zero with no rotation and scale
    // 1, so a content error here does not stop the scene.
    engine::Transform* m = marker ? marker->transform() : nullptr;
    engine::GameObject* monster =
        placeMonster(kMonster, transform()->find("Monster"), m ? m->localPosition() : engine::Vec3{},
                     m ? m->localEulerAngles() : engine::Vec3{}, m ? m->localScale() : engine::Vec3{1, 1, 1}, true);
    auto& hub = models::bremto::QDManager::my;
    auto* clips = monster ? monster->getComponent<engine::Animation>() : nullptr;
    if (auto* model = monster ? monster->getComponent<models::bremto::OvrinChar>() : nullptr) model->animationPlay("Summon01");
    else if (monster) ELOG_ERROR("content error: cut-scene {}: \"{}\" has no character model", _strSceneName, kMonster);
    if (clips && hub) {
        auto idle = hub->aniDic.find("Idle01");
        // Queued, not played: the idle begins when Summon01 has run out instead of cutting it off.
        if (idle != hub->aniDic.end()) clips->playQueued(idle->second);
    }
    co_await engine::wait::seconds(kStandSeconds);
    // Back down the way it came.
    const float length = ownClipLength(monster, "Summon01");
    auto summon = hub && clips ? hub->aniDic.find("Summon01") : decltype(hub->aniDic.end()){};
    if (length > 0) {
        engine::AnimationState* state = clips->state(summon->second);
        // Normalised time 1 is the clip's end, the place from which speed -1 can run back through
        // the whole of it; from 0 there would be nothing left to play.
        state->setNormalizedTime(1);
        state->speed = -1;
        clips->play(summon->second);
    }
    co_await engine::wait::seconds(length);
    // Hidden only after a wait of the full clip length, so the reversed clip is not cut short.
    if (monster) monster->setActive(false);
    stopRoutine("AppearHideMonster");
    startRoutine("EndAni");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020017)
