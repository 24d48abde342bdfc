/*
 * Loads the scene "GameScene" in the background while a sprite on the object "gage" fills with the
 * load's progress. Starting the component keeps the screen awake, looks the sprite up and starts a
 * routine that polls the load once a frame.
 */
#include "battle/devscenes/TestScene.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sprite.h"

namespace battle {

void TestScene::describe(engine::TypeInfo<TestScene>& t) {
    t.base<engine::Behaviour>();
    t.field("gageSprite", &TestScene::gageSprite);
    t.routine("gameSceneLoading", &TestScene::gameSceneLoading);
}

void TestScene::start() {
    engine::platform::Platform::current().setScreenNeverSleeps(true);
    engine::GameObject* gage = world().find("gage");
    gageSprite = engine::Ref<engine::ui::Sprite>(gage ? gage->getComponent<engine::ui::Sprite>() : nullptr);
    startRoutine("gameSceneLoading");
}

engine::Routine TestScene::gameSceneLoading() {
    co_await engine::wait::nextFrame();
    auto load = world().loadSceneAsync("GameScene");
    // A null load ends the routine at once, while a missing sprite only skips the fill.
    while (load && !load->isDone()) {
        if (gageSprite) gageSprite->setFillAmount(load->progress());
        co_await engine::wait::nextFrame();
    }
}

}  // namespace battle

ENGINE_DESCRIBED(battle::TestScene)
