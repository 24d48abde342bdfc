/*
 * Moves the boss between the numbered places of the battle map and switches the damage field that
 * goes with each. boss.bossPos records which field the next move has to turn off, so it must keep
 * matching the field that is on.
 */
#include "BossPosition.h"

#include "battle/BossChar.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace battle {

engine::Transform* BossPosition::mapPart(const std::string& path) {
    engine::GameObject* root = engine::GameObject::find("BattleMapRoot");
    return root ? root->transform()->find(path) : nullptr;
}

void BossPosition::move(int n) {
    if (boss.bossPos > 0)
        if (engine::Transform* field = mapPart("Mapinfo/BossDamageField/" + std::to_string(boss.bossPos)))
            field->gameObject()->setActive(false);
    // Stored before the place is looked up, so the next move turns field n off even if the place
    // was not found.
    boss.bossPos = n;
    if (n <= 0) return;
    if (engine::Transform* field = mapPart("Mapinfo/BossDamageField/" + std::to_string(n))) field->gameObject()->setActive(true);
    engine::Transform* at = mapPart("BattlePos/BossPos/" + std::to_string(n));
    if (!at) {
        ELOG_ERROR("battle: no boss position \"BattlePos/BossPos/{}\"", n);
        return;
    }
    engine::Transform* own = boss.transform();
    own->setParent(at, false);
    // Position, angles and scale are relative to the new parent, so they are reset after the
    // parenting to put the boss exactly on the place.
    own->setLocalPosition({});
    own->setLocalEulerAngles({});
    own->setLocalScale({1, 1, 1});
}

}  // namespace battle
