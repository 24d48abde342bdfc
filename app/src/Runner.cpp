#include "Runner.h"

#include "engine/Engine.h"

#include <filesystem>

namespace app {

int run(const Options& o) {
    namespace fs = std::filesystem;
    engine::WorldConfig cfg;
    cfg.contentRoot = o.content;
    cfg.storageDir = o.storage.empty() ? engine::files::defaultStorageDir() : fs::path(o.storage);
    cfg.seed = o.seed;
    cfg.startDate = o.date;
    cfg.timeScale = o.timeScale;
    std::error_code ec;
    fs::create_directories(cfg.storageDir, ec);
    engine::log::init(o.log.empty() ? (cfg.storageDir / "morvane.log").string() : o.log);
    if (!fs::is_directory(cfg.contentRoot)) {
        ELOG_ERROR("content root {} does not exist", cfg.contentRoot.string());
        return 1;
    }
    engine::World world(cfg);
    ELOG_INFO("morvane starting: content {}, storage {}", cfg.contentRoot.string(), world.storageDir().string());
    if (world.buildScenes().empty()) {
        ELOG_ERROR("content error: scenes/build.json lists no scenes");
        return 1;
    }
    if (!world.loadSceneNow(world.buildScenes().front())) return 1;
    bool reached = false;
    world.sceneLoaded().add([&](const std::string& name, int) {
        if (!o.untilScene.empty() && name == o.untilScene) reached = true;
    });
    int64_t frames = 0;
    while (!world.quitRequested()) {
        world.frame();
        ++frames;
        if (reached) {
            ELOG_INFO("scene '{}' reached after {} frames", o.untilScene, frames);
            break;
        }
        if (o.frames > 0 && frames >= o.frames) break;
    }
    ELOG_INFO("morvane stopping after {} frames ({:.2f} s of game time)", frames, world.clock().time());
    world.shutdown();
    if (!o.untilScene.empty() && !reached) {
        ELOG_ERROR("scene '{}' was not reached", o.untilScene);
        return 1;
    }
    return 0;
}

}  // namespace app
