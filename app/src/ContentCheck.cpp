#include "Runner.h"

#include "engine/Engine.h"

#include <filesystem>

namespace app {

int checkContent(const Options& o) {
    namespace fs = std::filesystem;
    engine::log::init(o.log);
    fs::path storage = fs::temp_directory_path() / "morvane-check-content";
    engine::WorldConfig cfg;
    cfg.contentRoot = o.content;
    cfg.storageDir = storage;
    int errors = 0;
    {
        engine::World world(cfg);
        std::vector<std::string> scenes;
        std::error_code ec;
        for (auto& e : fs::directory_iterator(fs::path(o.content) / "scenes", ec))
            if (e.path().extension() == ".json" && e.path().stem() != "build") scenes.push_back(e.path().stem().string());
        std::sort(scenes.begin(), scenes.end());
        for (auto& s : scenes) {
            int before = world.contentErrors();
            if (!world.loadSceneNow(s)) ++errors;
            ELOG_INFO("scene {}: {} content errors", s, world.contentErrors() - before);
        }
        for (auto& t : world.resources().listTemplates("")) {
            int before = world.contentErrors();
            if (auto* g = world.instantiate(t)) world.destroyImmediate(g);
            else ++errors;
            ELOG_INFO("template {}: {} content errors", t, world.contentErrors() - before);
        }
        errors += world.contentErrors();
    }
    fs::remove_all(storage);
    ELOG_INFO("content check: {} errors", errors);
    return errors;
}

}  // namespace app
