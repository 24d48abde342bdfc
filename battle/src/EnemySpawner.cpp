/*
 * Puts enemies on the stage from a sheet row found by code: castle weapons are instantiated from a
 * template, monsters come out of the unit pool. A monster's leader is placed, grouped with its
 * extra members, registered and then sent to its mark, while a boss goes onto its mount and gets
 * no members. Sheet rows and stage marks are looked up before the object is made, so a failed
 * lookup ends the spawn without leaving one behind.
 */
#include "battle/EnemySpawner.h"

#include "battle/BattleStage.h"
#include "battle/BattleUnitPoolManager.h"
#include "battle/BossChar.h"
#include "bremto/OvrinChar.h"
#include "battle/CharUnit.h"
#include "battle/SheetRow.h"
#include "bremto/QDManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"

#include <memory>
#include <vector>

namespace battle {

namespace {

constexpr engine::Vec3 kEnemyFacing{0, -90, 0};

std::shared_ptr<const engine::Template> prefabNamed(const std::string& name) {
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(name) : nullptr;
    if (!prefab) ELOG_ERROR("battle: no object template named \"{}\"", name);
    return prefab;
}

}  // namespace

bool EnemySpawner::spawn(int slot, const std::string& code, int extra, bool timed) {
    // extra counts only for monsters; a castle weapon stands alone.
    if (isCastleWeapon(code)) return castleWeaponAt(slot, code, timed);
    return monster(slot, code, extra, timed);
}

// The weapon's object, tagged and told its targets, named and set up; placement is the caller's.
engine::GameObject* EnemySpawner::castleWeapon(const std::string& code, const std::string& name) {
    SheetRow row("ecastleweapon", "idataindex", code);
    auto image = row.text("iimageindex");
    auto angle = row.text("iattangle"), range = row.text("iattrange"), buff = row.text("pbuff");
    auto buffTarget = row.text("itype1"), nerf = row.text("pnerf"), nerfTarget = row.text("itype2");
    // All seven columns are required, and the test comes before instantiate so that an incomplete
    // row leaves no half-configured weapon in the world.
    if (!image || !angle || !range || !buff || !buffTarget || !nerf || !nerfTarget) return nullptr;
    auto prefab = prefabNamed(*image);
    engine::GameObject* weapon = prefab ? stage.world().instantiate(*prefab) : nullptr;
    if (!weapon) return nullptr;
    weapon->setTag("Enumy");
    weapon->sendMessage("setTargetTag", engine::Value("My"), false);
    weapon->transform()->setLocalScale({1, 1, 1});
    weapon->setName(name);
    weapon->setActive(true);
    weapon->sendMessage("castleWeaponParameterSet", engine::Value(code), true);
    weapon->sendMessage("setRot", engine::Value(), true);
    weapon->transform()->setLocalEulerAngles(kEnemyFacing);
    // A flat list in which each name is followed by its value, so entries have to be added in
    // pairs. itype1 goes with the buff and itype2 with the nerf.
    std::vector<std::string> param{"angle", *angle, "range",      *range,      "buffindex", *buff, "bufftarget",
                                   *buffTarget, "nerfindex", *nerf, "nerftarget", *nerfTarget, "isenumy", "1"};
    weapon->sendMessage("setparam", engine::Value::ofStruct(param), true);
    return weapon;
}

bool EnemySpawner::castleWeaponAt(int slot, const std::string& code, bool timed) {
    engine::Transform* at = stage.position("MovePosEnumy" + std::to_string(stage.enemyPos(slot)));
    if (!at) return false;
    engine::GameObject* weapon = castleWeapon(code, "castleweapon" + std::to_string(slot));
    if (!weapon) return false;
    weapon->transform()->setPosition(at->position());
    weapon->transform()->setLocalEulerAngles(kEnemyFacing);
    if (timed) weapon->sendMessage("barSpriteCharSet", engine::Value(true), true);
    return true;
}

bool EnemySpawner::tower(int mount, const std::string& code, engine::Transform& at, bool withBar) {
    engine::GameObject* weapon = castleWeapon(code, "castleweapon" + std::to_string(mount));
    if (!weapon) return false;
    weapon->transform()->setParent(&at, false);
    // Local zero puts the weapon exactly on its mount. It has to follow setParent, because before
    // that it would refer to another parent or the world.
    weapon->transform()->setLocalPosition({});
    if (withBar) weapon->sendMessage("barSpriteCharSet", engine::Value(true), true);
    weapon->sendMessage("buffStart", engine::Value(), true);
    return true;
}

bool EnemySpawner::monster(int slot, const std::string& code, int extra, bool timed) {
    const std::string sheet = isEventMonster(code) ? "eventbossmob" : "normalmob";
    SheetRow row(sheet, "idataindex", code);
    auto image = row.text("iimageindex");
    if (!image) return false;
    const bool boss = stage.nStageType == STAGETYPE::BOSS;
    const int p = stage.enemyPos(slot);
    // A timed monster appears on the same mark it is sent to, while an untimed one starts at
    // StartPosEnumy and moves there. A boss uses neither mark, which is why the test below accepts
    // null for it.
    engine::Transform* start = boss ? nullptr : stage.position((timed ? "MovePosEnumy" : "StartPosEnumy") + std::to_string(p));
    engine::Transform* target = boss ? nullptr : stage.position("MovePosEnumy" + std::to_string(p));
    auto* pool = BattleUnitPoolManager::my.get();
    if ((!boss && (!start || !target)) || !pool) return false;
    engine::GameObject* unit = pool->Spawn(*image, true);
    if (!unit) return false;
    unit->sendMessage("monsterParameterSet", engine::Value(code), true);
    if (timed) unit->sendMessage("barSpriteCharSet", engine::Value(true), true);
    if (boss) {
        placeOnBossMount(*unit);
        if (auto* bossChar = unit->getComponent<BossChar>()) enterBoss(*bossChar, row.text("smobname").value_or(""));
    } else {
        unit->transform()->setPosition(start->position());
        unit->transform()->setLocalEulerAngles(kEnemyFacing);
    }
    auto group = std::make_shared<CharUnit>();
    group->setChar(unit->getComponent<StatParticipant>());
    group->isEnumy = true;
    group->unitIndex = slot;
    // Looked up only when extra is above 0, so a lone monster cannot log a missing template. With
    // extra 2 the group has a leader and up to two members, as a failed addPat is passed over.
    auto prefab = extra > 0 ? prefabNamed(*image) : nullptr;
    for (int i = 0; prefab && !boss && i < extra; ++i)
        if (StatParticipant* member = group->addPat(prefab))
            member->gameObject()->sendMessage("monsterParameterSet", engine::Value(code), true);
    // addPat sets only a member's position, so the facing is given here.
    for (auto& member : group->patDic)
        if (member) member->transform()->setLocalEulerAngles(kEnemyFacing);
    // Side and slot are set earlier because the key is made from them (slot 3 gives "E3"), and
    // setStopPos comes later because it copies the key to the units. The registry's pointer keeps
    // the group alive after this call returns.
    if (!CharUnit::charUnitAdd(group)) ELOG_ERROR("battle: the group key of enemy slot {} is taken", slot);
    // A boss is left out: setStopPos would write the side's tag over the "Boss" tag given in
    // enterBoss, and there is no target mark to move to.
    if (!boss) {
        group->setStopPos();
        group->setSMPosMove(target->position());
    }
    return true;
}

// Tagged "Boss", its model an enemy's, aiming at "My", standing on position 1 (whose damage field
// comes on), with the HUD's boss bar under its name.
void EnemySpawner::enterBoss(BossChar& boss, const std::string& name) {
    boss.gameObject()->setTag("Boss");
    if (auto* m = boss.gameObject()->getComponent<models::bremto::OvrinChar>()) m->isEnumy = true;
    boss.gameObject()->sendMessage("setTargetTag", engine::Value("My"), true);
    boss.bossPosMove(1);
    if (BattleHudLink* hud = BattleHudLink::current()) boss.setHpBar(hud->showBossGageBar(name));
}

void EnemySpawner::placeOnBossMount(engine::GameObject& unit) {
    engine::Transform* mount = stage.transform()->find("BattlePos/BossPos/1");
    // Without the mount the boss is still spawned and stays where the pool put it.
    if (!mount) {
        ELOG_ERROR("battle map \"{}\": no \"BattlePos/BossPos/1\"", stage.stageName);
        return;
    }
    unit.transform()->setParent(mount, false);
    // Position, rotation and scale are all reset, since a pooled unit may still carry those of its
    // last use.
    unit.transform()->setLocalPosition({});
    unit.transform()->setLocalEulerAngles({});
    unit.transform()->setLocalScale({1, 1, 1});
}

}  // namespace battle
