#pragma once
// The battle camera's tween component: shakes, moves that frame a unit or its skill object while
// facing it, and the reset to the resting pose, which also puts the game speed back and, once
// the reset move completes ("resetBack"), the map background. It is not placed in scenes: `My()`
// attaches it on first use to "BattleMapRoot"'s "Mapinfo/Camera/Game Camera" and records the
// camera's pose of that moment as the resting pose.
#include "engine/Component.h"
#include "engine/Math.h"

namespace models::bremto {
class ShakeLevel;
class cameraMoveInfo;
}

namespace battle {

class CameraTween : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CameraTween>& t);
    static engine::Ref<CameraTween> my;
    static constexpr double kResetTime = 0.5;
    static constexpr double kLookTime = 0.03;

    // The instance in use, attached first when needed; none without the map camera, and callers
    // then skip their request.
    static CameraTween* My();

    void onEnable() override;
    void onDisable() override;

    // Shakes in place on local x and y; `target` is not used and other tweens go on.
    void shake(engine::GameObject* target, const models::bremto::ShakeLevel& level);
    // Stops the camera's tweens (a running reset too, without its completion) and moves to the
    // target's position plus the offset along its right, up and forward axes, facing it.
    void move(engine::GameObject* target, const models::bremto::cameraMoveInfo& info);
    // Back to the resting pose in kResetTime; the time scale becomes the device's game speed now.
    void reset();
    // The background restore of the battle stage controller, when there is one.
    void resetBack();
    // The local position later resets return to; the rotation stays.
    void startPosSet(engine::Vec3 p) { startPos = p; }

    engine::Vec3 startPos{};
    engine::Vec3 rot{};
};

}  // namespace battle
