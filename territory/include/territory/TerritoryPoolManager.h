#pragma once
// The home unit pool: copies of unit templates by template name, kept on the persistent root so
// that a return home reuses the hero models instead of making them again. Idle copies wait
// hidden under the child "parentObject"; a copy is named like its template (the "(Clone)" of a
// fresh copy is removed), so its name is its key. A copy counts as idle while it exists and is
// switched off itself; a copy handed out stays in its list. The lists and their rules are the
// engine's keyed pool (`engine::pool::KeyedPool`); this is the home's face of it.
#include "engine/Component.h"
#include "engine/pool/KeyedPool.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Template;
}

namespace territory {

class TerritoryPoolManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<TerritoryPoolManager>& t);
    static engine::Ref<TerritoryPoolManager> my;

    void start() override;

    // A copy of the asset hub's template of that name; false when there is none.
    bool Add(const std::string& name);
    // A copy of the template, idle under `parentObject`; false for none.
    bool Add(const std::shared_ptr<const engine::Template>& prefab);
    // The first idle copy of the name, one more made when none is idle; switched on. None when no
    // copy can be made (reported as "TerritoryPoolManager Add <name> Failed!").
    engine::GameObject* Spawn(const std::string& name);
    engine::GameObject* Spawn(const std::shared_ptr<const engine::Template>& prefab);
    bool IsInUnit(const std::string& name) const;
    // Back under `parentObject`, switched off; with isDicRemove the copy also leaves its list (the
    // name keeps its entry). False, moving nothing, for an object the pool does not hold.
    bool Despawn(engine::GameObject* unit, bool isDicRemove);
    std::vector<std::string> getKeyList() const;
    int getDicCount() const { return static_cast<int>(unitDic.size()); }

    engine::pool::KeyedPool::Lists unitDic;

private:
    engine::Transform* holder();
    engine::GameObject* spawnNamed(const std::string& name, const std::shared_ptr<const engine::Template>& prefab);

    engine::pool::KeyedPool units_{unitDic};
};

}  // namespace territory
