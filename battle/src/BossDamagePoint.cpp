/*
 * Hands damage from a point to the object two levels above it, as a "getDamage" message with the
 * amount. Without a parent or grandparent the hit is dropped.
 */
#include "battle/BossDamagePoint.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Value.h"

namespace battle {

void BossDamagePoint::describe(engine::TypeInfo<BossDamagePoint>& t) {
    t.method("getDamage", &BossDamagePoint::getDamage);
    t.method("getDamageCri", &BossDamagePoint::getDamageCri);
    t.method("getMagicAttDamage", &BossDamagePoint::getMagicAttDamage);
    t.method("getMagicAttDamageCri", &BossDamagePoint::getMagicAttDamageCri);
}

void BossDamagePoint::toBoss(int amount) {
    // The climb goes by level and not by name, so an extra object between the point and the boss
    // would send the hits to the wrong one.
    engine::Transform* dp = transform()->parent();
    engine::Transform* boss = dp ? dp->parent() : nullptr;
    if (boss) boss->gameObject()->sendMessage("getDamage", engine::Value(amount), true);
}

}  // namespace battle

ENGINE_DESCRIBED(battle::BossDamagePoint)
