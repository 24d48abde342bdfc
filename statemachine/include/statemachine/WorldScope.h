#pragma once
// Tells whether the running world is still the one a cached value was made for, so caches of
// loaded graphs and the global collection start afresh in a new world.
#include <memory>

namespace engine {
class World;
}

namespace StateMachine {

class WorldScope {
public:
    // True when the running world differs from the one seen last time (or that one has ended);
    // the new world is remembered.
    bool renew();

private:
    engine::World* world_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace StateMachine
