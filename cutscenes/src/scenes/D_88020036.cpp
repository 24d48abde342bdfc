/*
 * Lowers the dragon to its landing height on kDescentRow and opens that row's bubble only
 * afterwards. CharBehaviour also chooses the bubble height for each row's speaker before the base
 * class runs, so a row after the dragon's goes back to kBubbleOffset.
 */
#include "cutscenes/scenes/D_88020036.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace cutscenes {

void D_88020036::describe(engine::TypeInfo<D_88020036>& t) {
    t.base<Direction_2DScene>();
    t.routine("AppearDragon", &D_88020036::AppearDragon);
}

void D_88020036::CharBehaviour() {
    _fRevisionBubbleY = GetCharIdx() == kDragon ? kDragonBubble : kBubbleOffset;
    Direction_2DScene::CharBehaviour();  // row 5 waits: its bubble is the descent's
    if (_nCurTalkIdx != kDescentRow) return;
    stopRoutine("CameraAni");
    startRoutine("AppearDragon");
}

engine::Routine D_88020036::AppearDragon() {
    if (engine::GameObject* dragon = monster(0)) {
        const engine::Vec3 at = dragon->transform()->localPosition();
        moveLocalLinear(dragon, {at.x, kLandingY, at.z}, kDescentSeconds);
    }
    // Equal to the time of the move, so the bubble follows the landing. It runs without a dragon
    // too, and the row still gets its bubble.
    co_await engine::wait::seconds(kDescentSeconds);
    _bMoveEndTalk = false;
    startRoutine("BubbleFadeIn");
}

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::D_88020036)
