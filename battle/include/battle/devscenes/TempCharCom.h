#pragma once
// A substitute battle unit for the developers' test scenes: it answers the animation-event
// messages of a character model like the battle unit does (camera shakes, moves and resets go
// to the battle camera's tween, skipped without one), keeps the time scale at the bare factor it
// is given and fires the editor-set projectile `testRangeObject` at `target`, one remembered
// shot at a time.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TypeInfo.h"

namespace models::bremto {
class ShakeLevel;
class cameraMoveInfo;
}

namespace battle {

class TempCharCom : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TempCharCom>& t);

    void messageCameraShake(models::bremto::ShakeLevel level);
    void messageCameraMove(models::bremto::cameraMoveInfo info);
    void rangeSkillObjectMoveEvent(models::bremto::cameraMoveInfo info);
    void messageCameraReset();
    void messageSpeedControl(float factor);
    // Fires and remembers a shot unless one is in flight; its arrival calls "fireObjectEnd".
    void rangeSkillObjectFire_Target();
    // Fires an extra shot, not remembered; its arrival calls "fireSkillObjectEnd" on the shot.
    void rangeSkillObjectFire_Add();
    void fireObjectEnd();

    engine::ResourcePath testRangeObject;
    engine::Vec3 target;
    engine::Ref<engine::GameObject> curFireObject;

private:
    engine::GameObject* fire(engine::GameObject* onArrival, const char* method);
};

}  // namespace battle
