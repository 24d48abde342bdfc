#include "statemachine/WorldScope.h"

#include "engine/World.h"

namespace StateMachine {

bool WorldScope::renew() {
    engine::World* w = engine::World::currentOrNull();
    if (w && w == world_ && !token_.expired()) return false;
    world_ = w;
    token_.reset();
    if (w) {
        // The token lives as long as the world's hook list, which ends with the world.
        auto token = std::make_shared<char>(0);
        token_ = token;
        w->addHook(engine::Phase::AfterSceneSwitch, [token] {});
    }
    return true;
}

}  // namespace StateMachine
