/*
 * Looks the battle camera up afresh on each call; as `CameraTween::My()` attaches a tween to the
 * game camera when none is registered, the first message may create it.
 */
#include "CameraRelay.h"

#include "battle/CameraTween.h"
#include "bremto/ShakeLevel.h"
#include "bremto/cameraMoveInfo.h"

namespace battle {

void CameraRelay::shake(engine::GameObject* unit, const models::bremto::ShakeLevel& level) {
    if (CameraTween* camera = CameraTween::My()) camera->shake(unit, level);
}

void CameraRelay::move(engine::GameObject* target, const models::bremto::cameraMoveInfo& info) {
    if (CameraTween* camera = CameraTween::My()) camera->move(target, info);
}

void CameraRelay::reset() {
    if (CameraTween* camera = CameraTween::My()) camera->reset();
}

}  // namespace battle
