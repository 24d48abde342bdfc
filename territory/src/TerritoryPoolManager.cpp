/*
 * Hands out home units from a pool keyed by name and takes them back. Spawn() passes the pool a
 * callback that can add a unit, either from a given template or from the QDManager entry of that
 * name. Despawned units go to the holder object, which is also where added ones are given their
 * parent.
 */
#include "territory/TerritoryPoolManager.h"

#include "bremto/QDManager.h"
#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"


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
    // The new child has the very name searched for above, so later calls find it and neither log
    // nor create again.
    auto* made = world().createObject("parentObject", transform());
    return made->transform();
}

bool TerritoryPoolManager::Add(const std::string& name) {
    auto* hub = models::bremto::QDManager::my.get();
    auto prefab = hub ? hub->prefabDic.Item(name) : nullptr;
    // Fails both when there is no QDManager and when it has no template under this name.
    if (!prefab) return false;
    return Add(prefab);
}

bool TerritoryPoolManager::Add(const std::shared_ptr<const engine::Template>& prefab) {
    return prefab && units_.add(world(), *prefab, holder());
}

engine::GameObject* TerritoryPoolManager::Spawn(const std::string& name) { return spawnNamed(name, nullptr); }

engine::GameObject* TerritoryPoolManager::Spawn(const std::shared_ptr<const engine::Template>& prefab) {
    if (!prefab) return nullptr;
    // The pool key is taken from the template, so repeated spawns of one template share the same
    // idle units.
    return spawnNamed(engine::pool::KeyedPool::templateName(*prefab), prefab);
}

engine::GameObject* TerritoryPoolManager::spawnNamed(const std::string& name,
                                                     const std::shared_ptr<const engine::Template>& prefab) {
    // A given template is used directly; with a null one, the name has to be found in prefabDic.
    engine::GameObject* unit = units_.spawn(name, [&] { return prefab ? Add(prefab) : Add(name); }).unit;
    if (!unit) cutscenes::RN_Mgr::SystemLog("TerritoryPoolManager Add " + name + " Failed!");
    return unit;
}

// Asks for an idle unit: a name whose units are all in use gives false.
bool TerritoryPoolManager::IsInUnit(const std::string& name) const { return units_.firstIdle(name) != nullptr; }

bool TerritoryPoolManager::Despawn(engine::GameObject* unit, bool isDicRemove) {
    return units_.despawn(unit, holder(), isDicRemove);
}

std::vector<std::string> TerritoryPoolManager::getKeyList() const { return units_.keys(); }

}  // namespace territory

ENGINE_DESCRIBED(territory::TerritoryPoolManager)
