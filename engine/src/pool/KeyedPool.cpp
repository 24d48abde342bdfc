/*
 * Keeps named lists of reusable objects in which an inactive object counts as idle. add puts in an
 * inactive copy, spawn switches on the first idle one, and despawn switches it off under a holder.
 * A list holds the units in use as well, and despawn finds it by the unit's current name, so a
 * pooled unit must not be renamed.
 */
#include "engine/pool/KeyedPool.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <algorithm>

namespace engine::pool {

std::string KeyedPool::templateName(const Template& prefab) {
    auto slash = prefab.path.find_last_of('/');
    return slash == std::string::npos ? prefab.path : prefab.path.substr(slash + 1);
}

GameObject* KeyedPool::add(World& w, const Template& prefab, Transform* holder) {
    GameObject* unit = w.instantiate(prefab, holder);
    if (!unit) return nullptr;
    unit->transform()->setLocalPosition({});
    unit->transform()->setLocalRotation({});
    unit->transform()->setLocalScale({1, 1, 1});
    unit->setName(templateName(prefab));
    unit->setActive(false);
    lists_[unit->name()].emplace_back(unit);
    return unit;
}

// References to destroyed units are skipped but stay in the list.
GameObject* KeyedPool::firstIdle(std::string_view name) const {
    auto it = lists_.find(name);
    if (it == lists_.end()) return nullptr;
    for (const auto& ref : it->second)
        if (ref && !ref->activeSelf()) return ref.get();
    return nullptr;
}

// make is expected to add an idle unit under this name, since the list is searched again
// afterwards. The flag in the result tells a new unit from a reused one.
KeyedPool::Spawned KeyedPool::spawn(const std::string& name, const std::function<bool()>& make) {
    Spawned out{firstIdle(name), false};
    if (!out.unit) {
        if (!make()) return {};
        out = {firstIdle(name), true};
    }
    if (out.unit) out.unit->setActive(true);
    return out.unit ? out : Spawned{};
}

bool KeyedPool::despawn(GameObject* unit, Transform* holder, bool removeFromList) {
    if (!unit) return false;
    auto it = lists_.find(unit->name());
    if (it == lists_.end()) return false;
    auto& list = it->second;
    auto at = std::find_if(list.begin(), list.end(), [unit](const auto& r) { return r.get() == unit; });
    if (at == list.end()) return false;
    unit->transform()->setParent(holder);
    unit->setActive(false);
    if (removeFromList) list.erase(at);
    return true;
}

std::vector<std::string> KeyedPool::keys() const {
    std::vector<std::string> out;
    out.reserve(lists_.size());
    for (const auto& [name, list] : lists_) out.push_back(name);
    return out;
}

}  // namespace engine::pool
