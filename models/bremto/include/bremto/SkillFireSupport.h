#pragma once
// The library's skill projectile: flies its object from where it was spawned to `targetPos`, on
// a rising and falling arc or on a straight line, at a speed that follows the time scale; on
// arrival it either plays its impact clip "2" or opens a 0.1 s hit window in which the spawned
// copies its collider touches are collected once each and told "getSkillDamage" (10 a castle
// weapon's shot, 100 any other). It talks to the cut-in controller on its own object through
// "skillStart", "fillterOff" and "skillEnd", and ends the shake camera's focus for skills. A
// shot spawned on its target (no ground distance) counts as arrived at once.
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace models::bremto {

class SkillFireSupport : public engine::Behaviour {
public:
    enum class type { non = 0, skill = 1, castleWeapon = 2 };
    static void describe(engine::TypeInfo<SkillFireSupport>& t);
    static constexpr float kWindowSeconds = 0.1f;
    static constexpr float kRunOutSeconds = 5.0f;

    void onDestroy() override;
    void onTriggerEnter(engine::Collider* other) override;

    void itemSet(engine::Vec3 target, bool enumy, engine::GameObject* user, int index);
    void skillFireArrow();
    void skillFireEffect(std::string name);
    void castleWeaponFire(std::string name);
    void skillFire(std::string name);
    // The damage each collected object is told.
    int damage() const { return fireType == type::castleWeapon ? 10 : 100;}

    engine::Routine ieSkillFire();
    engine::Routine setCollider();
    engine::Routine aniSkillEndTimer();
    engine::Routine IEInfinityLine(float speed);
    engine::Routine IEInfinityLineEnd();

    engine::Vec3 targetPos;
    bool isEnumy = false;
    engine::Ref<engine::GameObject> skillUseGameObject;
    int skillIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> skillTargetList;
    type fireType = type::non;
    bool isFireEffect = false;
    bool isLineShot = false;
    bool isDamageEffect = false;
    bool isInfinityLine = false;
    bool isGravitiForce = false;
    float itemSpeed = 1;

private:
    void setColliderOn(bool on);
    bool windowOpen_ = false;
};

}  // namespace models::bremto
