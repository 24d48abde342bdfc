#include "statemachine/WorldScope.h"

#include "engine/World.h"

namespace StateMachine {

namespace {
// Lives as long as the world's services, which end with the world.
struct WorldToken {
    explicit WorldToken(engine::World&) {}
    std::shared_ptr<char> alive = std::make_shared<char>(0);
};
}  // namespace

bool WorldScope::renew() {
    engine::World* w = engine::World::currentOrNull();
    if (w && w == world_ && !token_.expired()) return false;
    world_ = w;
    token_.reset();
    if (w) token_ = w->service<WorldToken>().alive;
    return true;
}

}  // namespace StateMachine
