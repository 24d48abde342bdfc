#include "territory/MainNavMove.h"

#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "shell/MainScene.h"
#include "territory/HomePlacement.h"

namespace territory {

namespace {
constexpr const char* kLoop = "targetRun";
}

void MainNavMove::describe(engine::TypeInfo<MainNavMove>& t) {
    t.base<engine::Behaviour>();
    t.field("key", &MainNavMove::key);
    t.method("runStop", &MainNavMove::runStop);
    t.method("reRun", &MainNavMove::reRun);
    t.method("reTargetRun", &MainNavMove::reTargetRun);
}

void MainNavMove::onEnable() {
    if (!nma_) {
        nma_ = engine::Ref<engine::NavMeshAgent>(getComponent<engine::NavMeshAgent>());
        if (nma_) {
            nma_->speed = kSpeed;
            nma_->radius = kRadius;
        }
    }
    if (bIsStarted) {
        reTargetRun();
        startRoutine(kLoop, targetRun());
    }
}

void MainNavMove::start() {
    reTargetRun();
    startRoutine(kLoop, targetRun());
    bIsStarted = true;
}

void MainNavMove::onDisable() {
    stopRoutine(kLoop);
    nma_ = {};
    ovrinChar_ = {};
}

void MainNavMove::reTargetRun() {
    shell::MainScene* scene = shell::MainScene::my.get();
    if (!scene || !nma_ || !nma_->gameObject()->activeInHierarchy()) return;
    target = HomePlacement::getRandomPos(*scene, key);
    if (nma_->isOnNavMesh()) {
        nma_->setStopped(false);
        nma_->setDestination(target);
    }
    gameObject()->sendMessage("animationPlay", std::string("Walk01"));
    reTargetCount = 0;
}

void MainNavMove::stopAgent() {
    if (nma_ && nma_->isOnNavMesh()) nma_->stop();
}

engine::Routine MainNavMove::targetRun() {
    co_await engine::wait::seconds(kCheck);
    while (true) {
        if ((transform()->position() - target).magnitude() < kArrival) {
            stopAgent();
            gameObject()->sendMessage("animationPlay", std::string("Idle01"));
            co_await engine::wait::seconds(kRest);
            reTargetRun();
            co_await engine::wait::seconds(kCheck);
        } else {
            if (reTargetCount <= kPatience) ++reTargetCount;
            else reTargetRun();
            co_await engine::wait::seconds(kCheck);
        }
    }
}

void MainNavMove::runStop() {
    stopRoutine(kLoop);
    stopAgent();
    gameObject()->sendMessage("animationPlay", std::string("Idle01"));
    shadowMaterial("EChoice", true);
}

void MainNavMove::reRun() {
    reTargetRun();
    startRoutine(kLoop, targetRun());
    shadowMaterial("Shadow", false);
}

void MainNavMove::shadowMaterial(const char* name, bool tint) {
    if (!ovrinChar_) ovrinChar_ = engine::Ref<models::bremto::OvrinChar>(getComponent<models::bremto::OvrinChar>());
    auto* renderer = ovrinChar_ && ovrinChar_->shadow ? ovrinChar_->shadow->getComponent<engine::Renderer>() : nullptr;
    auto* hub = models::bremto::QDManager::my.get();
    if (!renderer || !hub) return;
    renderer->setSharedMaterial(hub->materialsDic.Item(name));
    if (tint)
        if (auto own = renderer->material()) own->setColor("_TintColor", {160 / 255.0f, 90 / 255.0f, 50 / 255.0f, 1});
}

}  // namespace territory

ENGINE_DESCRIBED(territory::MainNavMove)
