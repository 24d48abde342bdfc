/*
 * Registers the test unit's handlers with the engine's type description, on top of those of its
 * battle unit base. Each is registered under the same string it counts under in `calls`, so a test
 * can ask `count` for the message name it expects; a new handler needs both strings to agree.
 */
#include "support/RecordingUnit.h"

#include "engine/Describe.h"

namespace tests {

void RecordingUnit::describe(engine::TypeInfo<RecordingUnit>& t) {
    t.base<models::BattleUnit>();
    t.method("sendDamage", &RecordingUnit::sendDamage);
    t.method("rangeSkillObjectFire_Target", &RecordingUnit::rangeSkillObjectFire_Target);
    t.method("rangeSkillObjectFire_Add", &RecordingUnit::rangeSkillObjectFire_Add);
    t.method("skillEffect", &RecordingUnit::skillEffect);
    t.method("messageCameraShake", &RecordingUnit::messageCameraShake);
    t.method("messageCameraMove", &RecordingUnit::messageCameraMove);
    t.method("rangeSkillObjectMoveEvent", &RecordingUnit::rangeSkillObjectMoveEvent);
    t.method("messageSpeedControl", &RecordingUnit::messageSpeedControl);
    t.method("messageCameraReset", &RecordingUnit::messageCameraReset);
    t.method("victoryPose", &RecordingUnit::victoryPose);
}

}  // namespace tests

ENGINE_DESCRIBED(tests::RecordingUnit)
