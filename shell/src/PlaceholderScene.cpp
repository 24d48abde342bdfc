#include "shell/PlaceholderScene.h"

#include "engine/Describe.h"
#include "engine/Log.h"
#include "shell/HandOver.h"

namespace shell {

void PlaceholderScene::describe(engine::TypeInfo<PlaceholderScene>& t) {
    t.base<engine::Behaviour>();
    t.field("endsTutorial", &PlaceholderScene::endsTutorial);
    t.routine("endLater", &PlaceholderScene::endLater);
}

void PlaceholderScene::start() {
    ELOG_INFO("placeholder scene {}", name());
    if (endsTutorial) startRoutine("endLater");
}

engine::Routine PlaceholderScene::endLater() {
    co_await engine::wait::nextFrame();
    ELOG_INFO("placeholder scene {} ends its tutorial", name());
    HandOver::endTutorial();
}

}  // namespace shell

ENGINE_DESCRIBED(shell::PlaceholderScene)
