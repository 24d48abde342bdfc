#pragma once
// The component on weapon templates: the weapon's kind, its trail and the template name of the
// projectile the unit fires with it.
#include "bremto/WeaponType.h"
#include "engine/Component.h"

#include <string>

namespace models::bremto {

class WeaponSupport : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<WeaponSupport>& t);

    WeaponType Type() const { return type; }
    void setType(WeaponType t) { type = t; }
    const std::string& ObjectName() const { return objectName; }
    void setObjectName(std::string n) { objectName = std::move(n); }

    engine::Ref<engine::GameObject> effectRenderer;  // the trail
    WeaponType type = WeaponType::LongSword_1;
    std::string objectName;
};

}  // namespace models::bremto
