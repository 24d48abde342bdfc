/*
 * Makes the first monster vanish on kVanishRow before that row's bubble opens. CharBehaviour stops
 * the camera routine, raises _bMoveEndTalk and starts Disappear, which waits for the length of
 * Summon01, hides the monster, clears the flag and starts BubbleFadeIn itself.
 */
#include "cutscenes/scenes/D_88020021.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"

namespace cutscenes {

void D_88020021::describe(engine::TypeInfo<D_88020021>& t) {
    t.base<Direction_3DScene>();
    t.routine("Disappear", &D_88020021::Disappear);
}

void D_88020021::CharBehaviour() {
    Direction_3DScene::CharBehaviour();
    if (_nCurTalkIdx != kVanishRow) return;
    stopRoutine("CameraAni");
    _bMoveEndTalk = true;
    startRoutine("Disappear");
}

engine::Routine D_88020021::Disappear() {
    engine::GameObject* summoner = monster(0);
    perform(play3D(monster3D(0), "Summon01"));
    co_await engine::wait::seconds(ownClipLength(summoner, "Summon01"));
    if (summoner) summoner->setActive(false);
    _bMoveEndTalk = false;
    startRoutine("BubbleFadeIn");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020021)
