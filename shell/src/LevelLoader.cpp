/*
 * Loads scenes by name, at once or in the background, through one shared component that is found
 * or created on demand. LoadLevelAsync keeps the pending operation in ao, and update drops it when
 * done, which frees the loader for the next request.
 */
#include "shell/LevelLoader.h"
#include "engine/Describe.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace shell {

engine::Ref<LevelLoader> LevelLoader::my;

void LevelLoader::describe(engine::TypeInfo<LevelLoader>& t) {
    t.base<engine::Behaviour>();
    t.method("LoadLevel", &LevelLoader::LoadLevel);
    t.method("LoadLevelAsync", &LevelLoader::LoadLevelAsync);
}

LevelLoader* LevelLoader::My() {
    if (my) return my.get();
    auto& w = engine::World::current();
    auto found = w.findObjectsOfType<LevelLoader>(true);
    if (!found.empty()) {
        my = found.front();
        return my.get();
    }
    auto* go = w.createObject("LevelLoader");
    // The object has to outlive the scene change it starts, since its update clears ao afterwards.
    w.dontDestroyOnLoad(go);
    my = go->addComponent<LevelLoader>();
    return my.get();
}

void LevelLoader::LoadLevel(const std::string& name) {
    world().resources().unloadUnusedAssets();
    world().loadSceneNow(name);
}

void LevelLoader::LoadLevelAsync(const std::string& name) {
    // A request made while a load is pending is dropped, not queued.
    if (ao) return;
    ELOG_INFO("{}", name);
    world().resources().unloadUnusedAssets();
    ao = world().loadSceneAsync(name);
}

void LevelLoader::update() {
    if (ao && ao->isDone()) ao.reset();
}

}  // namespace shell

ENGINE_DESCRIBED(shell::LevelLoader)
