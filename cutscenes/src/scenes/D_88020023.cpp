/*
 * Lets the first monster vanish on kVanishRow and then sends the other two walking. CharBehaviour
 * passes the other rows to the base class, but on this one it starts Disappear in place of the
 * base behaviour.
 */
#include "cutscenes/scenes/D_88020023.h"

#include "cutscenes/Dir_NavMove.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"

namespace cutscenes {

void D_88020023::describe(engine::TypeInfo<D_88020023>& t) {
    t.base<Direction_2DScene>();
    t.routine("Disappear", &D_88020023::Disappear);
}

void D_88020023::CharBehaviour() {
    if (_nCurTalkIdx != kVanishRow) {
        Direction_2DScene::CharBehaviour();
        return;
    }
    stopRoutine("CameraAni");
    _bMoveEndTalk = true;
    startRoutine("Disappear");
}

engine::Routine D_88020023::Disappear() {
    engine::GameObject* summoner = monster(0);
    playOwnAnimation(summoner, "Summon01");
    co_await engine::wait::seconds(ownClipLength(summoner, "Summon01"));
    if (summoner) summoner->setActive(false);
    engine::GameObject* second = monster(1);
    if (auto* mover = second ? second->getComponent<Dir_NavMove>() : nullptr) mover->_bEndMove = true;
    // Both walks are ordered in the same step, after monster 0 is hidden, so monsters 1 and 2 set
    // off together.
    walkTo(second, MovePos(1, false, 1, kOwnZ), "Walk01");
    walkTo(monster(2), MovePos(2, false, 2, kOwnZ), "Walk01");
    _bMoveEndTalk = true;
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020023)
