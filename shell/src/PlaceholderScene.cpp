/*
 * Fills the place of a scene: it logs its name and, if its fields ask for it, moves the game on.
 * endLater either ends the tutorial through HandOver or records a tutorial step and loads the home
 * scene.
 */
#include "shell/PlaceholderScene.h"

#include "engine/Describe.h"
#include "engine/Log.h"
#include "shell/BlackScreenLoad.h"
#include "shell/HandOver.h"
#include "shell/HomeScene.h"
#include "shell/VelLib.h"

namespace shell {

void PlaceholderScene::describe(engine::TypeInfo<PlaceholderScene>& t) {
    t.base<engine::Behaviour>();
    t.field("endsTutorial", &PlaceholderScene::endsTutorial);
    t.field("recordsStep", &PlaceholderScene::recordsStep);
    t.routine("endLater", &PlaceholderScene::endLater);
}

void PlaceholderScene::start() {
    ELOG_INFO("placeholder scene {}", name());
    if (endsTutorial || !recordsStep.empty()) startRoutine("endLater");
}

engine::Routine PlaceholderScene::endLater() {
    // Waiting a frame keeps the scene change out of start itself.
    co_await engine::wait::nextFrame();
    // A filled recordsStep wins: endsTutorial is then not looked at.
    if (recordsStep.empty()) {
        ELOG_INFO("placeholder scene {} ends its tutorial", name());
        HandOver::endTutorial();
        co_return;
    }
    // The result decides only the log line; the way home is taken in both cases.
    if (VelLib::setTutorialListUpdate(recordsStep)) ELOG_INFO("placeholder scene {}: tutorial {} recorded", name(), recordsStep);
    const std::string home = homeScene();
    if (home.empty()) ELOG_ERROR("placeholder scene {}: no home territory scene to go to", name());
    else BlackScreenLoad::levelLoad(home);
}

}  // namespace shell

ENGINE_DESCRIBED(shell::PlaceholderScene)
