#include "territory/TerritoryPoolManager.h"

#include "bremto/QDManager.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "territory/UnitNames.h"

#include <algorithm>

namespace territory {

engine::Ref<TerritoryPoolManager> TerritoryPoolManager::my;

void TerritoryPoolManager::describe(engine::TypeInfo<TerritoryPoolManager>& t) {
    t.base<engine::Behaviour>();
}

void TerritoryPoolManager::start() {
    my = engine::Ref<TerritoryPoolManager>(this);
    unitDic.clear();
}

// The child "parentObject"; the pool's own object when the content has none (logged once).
engine::Transform* TerritoryPoolManager::holder() {
    if (engine::Transform* parent = transform()->find("parentObject")) return parent;
    ELOG_ERROR("content error: the home unit pool has no child \"parentObject\"; idle units wait under the pool");
    auto* made = world().createObject("parentObject", transform());
    return made->transform();
}

bool TerritoryPoolManager::Add(const std::string& name) {
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(name) : nullptr;
    if (!prefab) return false;
    return Add(prefab);
}

bool TerritoryPoolManager::Add(const std::shared_ptr<const engine::Template>& prefab) {
    if (!prefab) return false;
    engine::Transform* parent = holder();
    engine::GameObject* unit = world().instantiate(*prefab, parent);
    if (!unit) return false;
    unit->transform()->setLocalPosition({});
    unit->transform()->setLocalRotation({});
    unit->transform()->setLocalScale({1, 1, 1});
    unit->setName(withoutClone(unit->name()));
    unit->setActive(false);
    unitDic[unit->name()].emplace_back(unit);
    return true;
}

engine::GameObject* TerritoryPoolManager::firstIdle(const std::string& name) const {
    auto it = unitDic.find(name);
    if (it == unitDic.end()) return nullptr;
    for (const auto& ref : it->second)
        if (ref && !ref->activeSelf()) return ref.get();
    return nullptr;
}

engine::GameObject* TerritoryPoolManager::Spawn(const std::string& name) { return spawnNamed(name, nullptr); }

engine::GameObject* TerritoryPoolManager::Spawn(const std::shared_ptr<const engine::Template>& prefab) {
    if (!prefab) return nullptr;
    return spawnNamed(templateName(*prefab), prefab);
}

engine::GameObject* TerritoryPoolManager::spawnNamed(const std::string& name,
                                                     const std::shared_ptr<const engine::Template>& prefab) {
    auto add = [&] { return prefab ? Add(prefab) : Add(name); };
    if (!unitDic.count(name) && !add()) {
        cutscenes::RN_Mgr::SystemLog("TerritoryPoolManager Add " + name + " Failed!");
        return nullptr;
    }
    engine::GameObject* unit = firstIdle(name);
    if (!unit) {
        add();
        unit = firstIdle(name);
    }
    if (!unit) return nullptr;
    unit->setActive(true);
    return unit;
}

bool TerritoryPoolManager::IsInUnit(const std::string& name) const { return firstIdle(name) != nullptr; }

bool TerritoryPoolManager::Despawn(engine::GameObject* unit, bool isDicRemove) {
    if (!unit) return false;
    auto it = unitDic.find(unit->name());
    if (it == unitDic.end()) return false;
    auto& list = it->second;
    auto at = std::find_if(list.begin(), list.end(), [unit](const auto& r) { return r.get() == unit; });
    if (at == list.end()) return false;
    unit->transform()->setParent(holder());
    unit->setActive(false);
    if (isDicRemove) list.erase(at);
    return true;
}

std::vector<std::string> TerritoryPoolManager::getKeyList() const {
    std::vector<std::string> keys;
    for (const auto& [name, list] : unitDic) keys.push_back(name);
    return keys;
}

}  // namespace territory

ENGINE_DESCRIBED(territory::TerritoryPoolManager)
