/*
 * Loads a scene in the background while showing a gauge and the platform's busy sign.
 * `StartLoading` finds the sprites, then starts one routine for the load and one for the sign.
 * `StartLoad` keeps the new scene from activating until `showProgress` finds it far enough along.
 * The two update methods draw the gauge from `_fPercent`, which `showProgress` moves forward.
 */
#include "cutscenes/DirectionLoading.h"

#include "engine/Describe.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Sprite.h"
#include "shell/LevelLoader.h"

#include <algorithm>

namespace cutscenes {

using shell::LevelLoader;

void DirectionLoading::describe(engine::TypeInfo<DirectionLoading>& t) {
    t.base<engine::Behaviour>();
    t.method("StartLoading", &DirectionLoading::StartLoading);
    t.method("StopIndicator", &DirectionLoading::StopIndicator);
    t.routine("StartLoad", &DirectionLoading::StartLoad);
    t.routine("StartIndicator", &DirectionLoading::StartIndicator);
}

namespace {
engine::GameObject* underRoot(const std::string& path) {
    auto* root = engine::GameObject::find("GameScene");
    auto* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void DirectionLoading::setGauge(float amount) {
    // A missing gauge is passed over, so the load goes on without it.
    auto* sprite = _sprGauge ? _sprGauge->getComponent<engine::ui::Sprite>() : nullptr;
    if (sprite) sprite->setFillAmount(amount);
}

void DirectionLoading::StartLoading(std::string strSceneName) {
    _sprBackground1 = underRoot(std::string(kPath) + "/Background_1");
    _sprGauge = underRoot(std::string(kPath) + "/GaugeBack/Gauge");
    if (!_sprGauge) ELOG_ERROR("content error: \"{}/GaugeBack/Gauge\" is missing", kPath);
    // Must be stored before the routines start, because `StartLoad` reads it.
    _strSceneName = std::move(strSceneName);
    setGauge(0);
    startRoutine("StartLoad");
    startRoutine("StartIndicator");
}

engine::Routine DirectionLoading::StartLoad() {
    LevelLoader* loader = LevelLoader::My();
    loader->LoadLevelAsync(_strSceneName);
    std::shared_ptr<engine::SceneLoadOperation> ao = loader->pending();
    // The operation may not exist yet right after the request, so it is asked for again each
    // frame.
    while (!ao) {
        co_await engine::wait::nextFrame();
        ao = loader->pending();
    }
    // Holds the new scene back, so the indicator is stopped and the loader dealt with before it
    // appears.
    ao->allowSceneActivation = false;
    while (!ao->isDone()) {
        if (showProgress(ao->progress())) {
            ao->allowSceneActivation = true;
            co_return;
        }
        co_await engine::wait::nextFrame();
    }
}

bool DirectionLoading::showProgress(float progress) {
    ELOG_INFO("DirectionLoading progress {}", progress);
    setGauge(progress);
    if (progress < 0.9f) {
        // Runs a tenth ahead of the real progress: at 0.45 the next update draws 0.55. From 0.9 on
        // the value stays as it was.
        _fPercent = std::min(progress + 0.1f, 1.0f);
        return false;
    }
    StopIndicator();
    // "Tutorial_001" hides this loader itself once its heroes stand, so here it stays visible.
    if (_strSceneName != "Tutorial_001") gameObject()->setActive(false);
    return true;
}

engine::Routine DirectionLoading::StartIndicator() {
    auto& platform = engine::platform::Platform::current();
    platform.setBusyStyle(engine::platform::BusyStyle::Small);
    platform.setBusy(true);
    co_await engine::wait::nextFrame();
}

void DirectionLoading::StopIndicator() {
    // Stops the routine first, then clears the busy sign it switched on.
    stopRoutine("StartIndicator");
    engine::platform::Platform::current().setBusy(false);
}

// Redraws from `_fPercent`, replacing the raw progress that `showProgress` put on the gauge.
void DirectionLoading::update() { setGauge(_fPercent); }

void DirectionLoading::fixedUpdate() { setGauge(_fPercent); }

}  // namespace cutscenes

ENGINE_DESCRIBED(cutscenes::DirectionLoading)
