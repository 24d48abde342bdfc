#pragma once
// The relay on an animated child of a game model: the clip events that arrive on the child go to
// the model root, the camera and skill-object ones with this relay's own move and shake values.
// `skillEffect` goes to the battle unit, which the relay looks for once a frame until found
// (on the root's object, else below it); events before that are dropped. Without `root` every
// event does nothing.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

namespace models {

class BattleUnit;
class MorvaneCharacters;

class CAnimationCallBack : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<CAnimationCallBack>& t);

    void update() override;

    void ovrinCharEvent(std::string EventName);
    void cameraShake();
    void cameraMove();
    void rangeSkillObjectMove();
    void rangeSkillObjectFireTarget();
    void rangeSkillObjectFireAdd();
    void gameSpeedControl(float speed);
    void cameraReset();
    void skillEffect();

    engine::Ref<MorvaneCharacters> root;
    engine::Ref<BattleUnit> battle;
    engine::Vec3 moveTargetLocalPos{};
    float moveTime = 0;
    float shakeValue = 0;
    float shakeTime = 0;
};

}  // namespace models
