/*
 * Makes a NavWander stroll between random positions that HomePlacement picks for its key.
 */
#include "territory/MainNavMove.h"

#include "engine/Describe.h"
#include "shell/MainScene.h"
#include "territory/HomePlacement.h"

namespace territory {

void MainNavMove::describe(engine::TypeInfo<MainNavMove>& t) { t.base<NavWander>(); }

// Until start() has set bIsStarted, enabling just takes the agent; later enables also restart the
// walk that onDisable stopped.
void MainNavMove::onEnable() {
    takeAgent();
    if (bIsStarted) {
        reTargetRun();
        startLoop();
    }
}

void MainNavMove::start() {
    reTargetRun();
    startLoop();
    bIsStarted = true;
}

void MainNavMove::onDisable() {
    stopLoop();
    forget();
}

bool MainNavMove::pickDestination(engine::Vec3& out) {
    shell::MainScene* scene = shell::MainScene::my.get();
    if (!scene) return false;
    out = HomePlacement::getRandomPos(*scene, key);
    return true;
}

}  // namespace territory

ENGINE_DESCRIBED(territory::MainNavMove)
