#pragma once
// The component on skill and projectile templates: the flight time and the clip played when the
// flight ends ("fireSkillObjectEnd").
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class SkillObjectSupport : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<SkillObjectSupport>& t);

    float Time() const { return time; }
    void setTime(float t) { time = t; }
    const std::string& AniName() const { return aniName; }
    void setAniName(std::string n) { aniName = std::move(n); }

    // Plays `aniName` on the object's own animation component.
    void fireSkillObjectEnd();

    float time = 0;
    std::string aniName;
};

}  // namespace models::bremto
