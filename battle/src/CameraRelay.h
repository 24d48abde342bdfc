#pragma once
// The camera messages a unit's skill clips send, passed on to the battle camera's tween; nothing
// happens when there is no battle camera (`CameraTween::My()` finds none).
namespace engine {
class GameObject;
}
namespace models::bremto {
class ShakeLevel;
class cameraMoveInfo;
}

namespace battle {

class CameraRelay {
public:
    static void shake(engine::GameObject* unit, const models::bremto::ShakeLevel& level);
    static void move(engine::GameObject* target, const models::bremto::cameraMoveInfo& info);
    static void reset();
};

}  // namespace battle
