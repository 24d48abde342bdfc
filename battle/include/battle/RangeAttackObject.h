#pragma once
// What a shot carries to its target: the hit message chosen by the shooter ("getDamage",
// "getMagicAttDamage", "getDamageCri" ...), the damage passed with it and the object it hits.
#include "engine/Object.h"

#include <string>
#include <utility>

namespace engine {
class GameObject;
}

namespace battle {

class RangeAttackObject {
public:
    RangeAttackObject() = default;
    RangeAttackObject(int damage, engine::Ref<engine::GameObject> targetObject, std::string attEventName)
        : attEventName(std::move(attEventName)), damage(damage), targetObject(std::move(targetObject)) {}

    const std::string& AttEventName() const { return attEventName; }
    int Damage() const { return damage; }
    engine::GameObject* TargetObject() const { return targetObject.get(); }

private:
    std::string attEventName;
    int damage = 0;
    engine::Ref<engine::GameObject> targetObject;
};

}  // namespace battle
