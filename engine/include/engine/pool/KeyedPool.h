#pragma once
// Copies of templates kept by name for reuse below a holder object the owner chooses: the keyed
// pool behind the battle's and the home's unit pools. A copy is named like its template (the last
// part of the template's path, no "(Clone)"), so its name is its key; it counts as idle while it
// exists and is switched off itself, and a copy handed out stays in its list. The lists belong to
// the owner (its public dictionary); the pool works on them.
#include "engine/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
struct Template;
}  // namespace engine

namespace engine::pool {

class KeyedPool {
public:
    using Lists = std::map<std::string, std::vector<Ref<GameObject>>, std::less<>>;
    struct Spawned {
        GameObject* unit = nullptr;
        bool made = false;  // the copy was made by this spawn
    };

    explicit KeyedPool(Lists& lists) : lists_(lists) {}

    // The name a template's copies carry: the last part of its path.
    static std::string templateName(const Template& prefab);

    // One more copy of the template under `holder`, at its origin, unrotated, at scale 1, named
    // like the template and switched off, at the end of that name's list. None, and no list made,
    // when the copy cannot be made.
    GameObject* add(World& w, const Template& prefab, Transform* holder);
    // The first idle copy of the name; none when none waits.
    GameObject* firstIdle(std::string_view name) const;
    // The first idle copy of the name, switched on. When none waits, `make` adds one first
    // (`made` is then set); none when it adds nothing (false) or nothing of that name.
    Spawned spawn(const std::string& name, const std::function<bool()>& make);
    // Back under `holder`, switched off; with `removeFromList` the copy also leaves its list (the
    // name keeps its entry). False, moving nothing, for an object the pool does not hold.
    bool despawn(GameObject* unit, Transform* holder, bool removeFromList);
    bool contains(std::string_view name) const { return lists_.find(name) != lists_.end(); }
    // The names with a list, in order.
    std::vector<std::string> keys() const;

private:
    Lists& lists_;
};

}  // namespace engine::pool
