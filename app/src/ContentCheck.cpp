/*
 * Checks a content root without running the game: it builds a world on a throwaway storage folder,
 * runs the registered checks and adds up the errors. The log and the type registration come first,
 * since both the checks and their reports depend on them.
 */
#include "Runner.h"

#include "Modules.h"
#include "engine/ContentChecks.h"
#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/Tags.h"
#include "engine/Transform.h"
#include "engine/Value.h"
#include "engine/World.h"
#include "engine/Log.h"

#include <unistd.h>

#include <filesystem>

namespace app {

// Every facility's check over the content root; the number of content errors found.
int checkContent(const Options& o) {
    namespace fs = std::filesystem;
    engine::log::init(o.log);
    registerModules();
    if (!fs::is_directory(o.content)) {
        ELOG_ERROR("content root {} does not exist", o.content);
        return 1;
    }
    // The process id in the name keeps two checks running at once out of each other's folder.
    fs::path storage = fs::temp_directory_path() / ("morvane-check-content-" + std::to_string(::getpid()));
    engine::WorldConfig cfg;
    cfg.contentRoot = o.content;
    cfg.storageDir = storage;
    int errors = 0;
    {
        // The inner block destroys the world before its storage folder is removed below.
        engine::World world(cfg);
        int before = world.contentErrors();  // the project file and the build list
        errors = engine::ContentChecks::instance().runAll(world) + before;
    }
    fs::remove_all(storage);
    ELOG_INFO("content check: {} errors", errors);
    return errors;
}

}  // namespace app
