#pragma once
// Scene loading for the feature scenes below the root "GameScene": synchronous loads, and
// asynchronous ones with at most one pending. It lives on its own kept-alive object "LevelLoader",
// made on the first use of `My`. Every load first drops the cached assets nothing holds any more.
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class SceneLoadOperation;
}

namespace shell {

class LevelLoader : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<LevelLoader>& t);

    // The cached instance; else one found among the loaded objects; else a new kept-alive
    // object "LevelLoader" with one.
    static LevelLoader* My();
    static engine::Ref<LevelLoader> my;

    // Loads `name` at once in place of every object that is not kept alive. Not held back by a
    // pending asynchronous load.
    void LoadLevel(const std::string& name);
    // Starts an asynchronous load of `name`, unless one is pending: then the call is dropped
    // (nothing is loaded or queued).
    void LoadLevelAsync(const std::string& name);

    // The pending asynchronous load; cleared by the first update that finds it done.
    const std::shared_ptr<engine::SceneLoadOperation>& pending() const { return ao; }

    void update() override;

private:
    std::shared_ptr<engine::SceneLoadOperation> ao;
};

}  // namespace shell
