#pragma once
// The game's character model: the library model's vocabulary for models whose body is split over
// the children of `animationgroup`, each with its own animation component playing the same
// clip. Clip events arrive on those children, whose relays (CAnimationCallBack) forward them
// here with their own move and shake values. The camera holder is this kind's own.
#include "bremto/OvrinChar.h"

#include <string>

namespace models {

class BattleUnit;

class MorvaneCharacters : public bremto::OvrinChar {
public:
    static void describe(engine::TypeInfo<MorvaneCharacters>& t);
    // The unit that holds the battle camera among the game's models.
    static engine::Ref<engine::GameObject> curTweenObject;

    // Every group child gets the template's numbered clips, unless one already has an animation.
    void charAniSet(int weaponType, int aniNum) override;
    void animationPlay(std::string animationName) override;
    void AnimationPlayQueued(std::string animationName);

    // "sendDamage" goes to the battle unit once, by direct call; other names go by message.
    void ovrinCharEvent(std::string EventName) override;
    void cameraShake(float value, float time) { sendShake(value, time); }
    void cameraMove(float time, engine::Vec3 pos) { sendCameraMove(time, pos); }
    void rangeSkillObjectMove(float time, engine::Vec3 pos) { sendSkillObjectMove(time, pos); }
    // Calls the battle unit (on this object, else the first below it); nothing without one.
    void rangeSkillObjectFireTarget() override;

    // The battle unit of this object, else the first one among its descendants.
    BattleUnit* findBattleUnit() const;

    engine::Ref<engine::Transform> animationgroup;

protected:
    engine::Ref<engine::GameObject>& owner() const override;

private:
    template <class F>
    void forEachGroupAnimation(F&& f) const;
    bool groupPlay(const std::string& animationName, bool queued);
};

}  // namespace models
