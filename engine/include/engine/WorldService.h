#pragma once
// One instance of a facility's shared state per world (registries, caches, per-frame runners).
// The instance is made on first use and lives exactly as long as the world: the world's hook
// table keeps it, so a later world never sees a stale instance, even at the same address.
#include "engine/World.h"

#include <memory>
#include <unordered_map>

namespace engine {

// T is constructible from World&.
template <class T>
T& worldService(World& w) {
    static std::unordered_map<World*, std::weak_ptr<T>> instances;
    auto& slot = instances[&w];
    if (auto p = slot.lock()) return *p;
    auto p = std::make_shared<T>(w);
    slot = p;
    // The hook does nothing; holding the instance ties its life to the world's.
    w.addHook(Phase::AfterSceneSwitch, [keep = p] {});
    return *p;
}

}  // namespace engine
