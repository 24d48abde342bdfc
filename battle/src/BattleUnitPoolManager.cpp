/*
 * Hands out battle units by template name and takes them back. The keyed store units_ does the
 * bookkeeping, and this object's transform is passed to it when a unit is added or despawned. Both
 * Spawn forms meet in spawnNamed, which gives the store a callback that builds a unit through Add.
 * The instance publishes itself in my from start, so callers such as BossChar test my for null
 * before use.
 */
#include "battle/BattleUnitPoolManager.h"

#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace battle {

engine::Ref<BattleUnitPoolManager> BattleUnitPoolManager::my;

void BattleUnitPoolManager::describe(engine::TypeInfo<BattleUnitPoolManager>& t) {
    t.base<engine::Behaviour>();
    t.method("Clear", &BattleUnitPoolManager::Clear);
}

void BattleUnitPoolManager::start() {
    my = engine::Ref<BattleUnitPoolManager>(this);
    unitDic.clear();
}

std::string BattleUnitPoolManager::templateName(const engine::Template& prefab) {
    return engine::pool::KeyedPool::templateName(prefab);
}

engine::GameObject* BattleUnitPoolManager::Add(const std::string& name) {
    ELOG_INFO("{}", name);
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(name) : nullptr;
    if (!prefab) {
        ELOG_ERROR("battle unit pool: no template named \"{}\"", name);
        return nullptr;
    }
    return Add(prefab);
}

engine::GameObject* BattleUnitPoolManager::Add(const std::shared_ptr<const engine::Template>& prefab) {
    return prefab ? units_.add(world(), *prefab, transform()) : nullptr;
}

engine::GameObject* BattleUnitPoolManager::Spawn(const std::string& name, bool bAddBuff) {
    return spawnNamed(name, nullptr, bAddBuff);
}

engine::GameObject* BattleUnitPoolManager::Spawn(const std::shared_ptr<const engine::Template>& prefab) {
    if (!prefab) return nullptr;
    return spawnNamed(templateName(*prefab), prefab, false);
}

engine::GameObject* BattleUnitPoolManager::spawnNamed(const std::string& name,
                                                      const std::shared_ptr<const engine::Template>& prefab,
                                                      bool bAddBuff) {
    // The lambda reports false when no unit could be made. A given prefab wins over the name, so
    // QDManager is searched only for a spawn by name.
    auto spawned = units_.spawn(name, [&] { return (prefab ? Add(prefab) : Add(name)) != nullptr; });
    if (spawned.made && bAddBuff) addBuffChild(spawned.unit);
    return spawned.unit;
}

void BattleUnitPoolManager::addBuffChild(engine::GameObject* unit) {
    engine::GameObject* buff = world().instantiate(std::string(kBuffTemplate), unit->transform());
    if (buff) buff->setName(engine::text::withoutClone(buff->name()));
}

bool BattleUnitPoolManager::Despawn(engine::GameObject* unit, bool isDicRemove) {
    return units_.despawn(unit, transform(), isDicRemove);
}

void BattleUnitPoolManager::Clear() {
    // Emptied before any unit is destroyed, because BossChar::onDestroy calls back into Despawn.
    unitDic.clear();
    engine::Transform* outside = transform()->parent();
    // Detaching a child lowers childCount at once, so the loop ends even if destroy takes effect
    // later.
    while (transform()->childCount() > 0) {
        engine::Transform* child = transform()->child(0);
        child->setParent(outside);
        world().destroy(child->gameObject());
    }
}

std::vector<std::string> BattleUnitPoolManager::getKeyList() const { return units_.keys(); }

}  // namespace battle

ENGINE_DESCRIBED(battle::BattleUnitPoolManager)
