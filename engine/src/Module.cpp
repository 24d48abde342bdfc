/*
 * Registers the core component types under their names and hands ContentChecks the checks for
 * scenes, templates and input scripts.
 */
#include "engine/Module.h"

#include "engine/ContentChecks.h"
#include "engine/Transform.h"
#include "engine/Describe.h"
#include "engine/SmoothLookAt.h"
#include "engine/input/InputScript.h"

namespace engine {

void registerCore() {
    registerComponent<Transform>("Transform");
    registerComponent<SmoothLookAt>("SmoothLookAt");
    auto& checks = ContentChecks::instance();
    checks.add("scenes", checkScenes);
    checks.add("templates", checkTemplates);
    checks.add("input scripts", input::checkInputScripts);
}

}  // namespace engine
