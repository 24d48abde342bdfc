#pragma once
// The battle unit pool: unit objects by template name, kept for reuse on a scene object that
// stays loaded while the round maps change, so a hero taken again next round is the same object
// with the same HP. Units are children of the pool's object, named exactly like their template,
// and inactive while free. A unit made by the named Spawn with the buff flag carries one child
// "Buff" from "QD/Buff" (its effect objects). Separate from the shared object pool of coins,
// labels and projectiles. The lists and their rules are the engine's keyed pool
// (`engine::pool::KeyedPool`); this is the battle's face of it.
#include "engine/Component.h"
#include "engine/pool/KeyedPool.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Template;
}

namespace battle {

class BattleUnitPoolManager : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<BattleUnitPoolManager>& t);
    static constexpr const char* kBuffTemplate = "QD/Buff";

    static engine::Ref<BattleUnitPoolManager> my;

    void start() override;

    // Logs the name, then adds a unit of the asset registry's template of that name.
    engine::GameObject* Add(const std::string& name);
    // One more inactive unit of the template; none (logged) without a template.
    engine::GameObject* Add(const std::shared_ptr<const engine::Template>& prefab);
    // A free unit of that name, made when none is free, activated; the caller places it. A unit
    // made here gets the buff child when asked; a reused one keeps the one it has. None (logged)
    // when no unit can be made.
    engine::GameObject* Spawn(const std::string& name, bool bAddBuff);
    // The same keyed by the template's name, never with a buff child.
    engine::GameObject* Spawn(const std::shared_ptr<const engine::Template>& prefab);
    // Puts a unit back under the pool, inactive; with isDicRemove it also leaves its list (the
    // name stays). False, changing nothing, for a unit the pool does not hold.
    bool Despawn(engine::GameObject* unit, bool isDicRemove);
    // Forgets every list and destroys every object under the pool; the pool has no children
    // afterwards, in the same frame.
    void Clear();

    std::vector<std::string> getKeyList() const;
    int getDicCount() const { return static_cast<int>(unitDic.size()); }
    bool isContain(const std::string& name) const { return units_.contains(name); }

    // The name a template's units carry: the last part of its path.
    static std::string templateName(const engine::Template& prefab);

    engine::pool::KeyedPool::Lists unitDic;

private:
    engine::GameObject* spawnNamed(const std::string& name, const std::shared_ptr<const engine::Template>& prefab,
                                   bool bAddBuff);
    void addBuffChild(engine::GameObject* unit);

    engine::pool::KeyedPool units_{unitDic};
};

}  // namespace battle
