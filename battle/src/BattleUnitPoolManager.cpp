#include "battle/BattleUnitPoolManager.h"

#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>

namespace battle {

engine::Ref<BattleUnitPoolManager> BattleUnitPoolManager::my;

namespace {

void stripClone(engine::GameObject* g) {
    std::string name = g->name();
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) name.erase(at, 7);
    g->setName(name);
}

}  // namespace

void BattleUnitPoolManager::describe(engine::TypeInfo<BattleUnitPoolManager>& t) {
    t.base<engine::Behaviour>();
    t.method("Clear", &BattleUnitPoolManager::Clear);
}

void BattleUnitPoolManager::start() {
    my = engine::Ref<BattleUnitPoolManager>(this);
    unitDic.clear();
}

std::string BattleUnitPoolManager::templateName(const engine::Template& prefab) {
    auto slash = prefab.path.find_last_of('/');
    return slash == std::string::npos ? prefab.path : prefab.path.substr(slash + 1);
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
    if (!prefab) return nullptr;
    auto& list = unitDic[templateName(*prefab)];
    engine::GameObject* unit = world().instantiate(*prefab, transform());
    if (!unit) return nullptr;
    unit->transform()->setLocalPosition({});
    unit->transform()->setLocalRotation({});
    unit->transform()->setLocalScale({1, 1, 1});
    stripClone(unit);
    unit->setActive(false);
    list.emplace_back(unit);
    return unit;
}

engine::GameObject* BattleUnitPoolManager::firstFree(const std::string& name) const {
    auto it = unitDic.find(name);
    if (it == unitDic.end()) return nullptr;
    for (const auto& ref : it->second)
        if (ref && !ref->activeSelf()) return ref.get();
    return nullptr;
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
    auto add = [&] { return prefab ? Add(prefab) : Add(name); };
    bool created = false;
    if (!isContain(name)) {
        if (!add()) return nullptr;
        created = true;
    }
    engine::GameObject* unit = firstFree(name);
    if (!unit) {
        add();
        unit = firstFree(name);
        created = true;
    }
    if (!unit) return nullptr;
    if (created && bAddBuff) addBuffChild(unit);
    unit->setActive(true);
    return unit;
}

void BattleUnitPoolManager::addBuffChild(engine::GameObject* unit) {
    engine::GameObject* buff = world().instantiate(std::string(kBuffTemplate), unit->transform());
    if (buff) stripClone(buff);
}

bool BattleUnitPoolManager::Despawn(engine::GameObject* unit, bool isDicRemove) {
    if (!unit) return false;
    auto it = unitDic.find(unit->name());
    if (it == unitDic.end()) return false;
    auto& list = it->second;
    auto at = std::find_if(list.begin(), list.end(), [unit](const auto& r) { return r.get() == unit; });
    if (at == list.end()) return false;
    unit->transform()->setParent(transform());
    unit->setActive(false);
    if (isDicRemove) list.erase(at);
    return true;
}

void BattleUnitPoolManager::Clear() {
    unitDic.clear();
    engine::Transform* outside = transform()->parent();
    while (transform()->childCount() > 0) {
        engine::Transform* child = transform()->child(0);
        child->setParent(outside);
        world().destroy(child->gameObject());
    }
}

std::vector<std::string> BattleUnitPoolManager::getKeyList() const {
    std::vector<std::string> keys;
    for (const auto& [name, list] : unitDic) keys.push_back(name);
    return keys;
}

}  // namespace battle

ENGINE_DESCRIBED(battle::BattleUnitPoolManager)
