/*
 * Lets a unit stroll with a navigation agent: walk to a destination, rest, then choose another.
 * The derived class supplies destinations through pickDestination() and decides when to call
 * takeAgent(), startLoop() and forget(). A routine compares the unit's position with `target` at
 * intervals and also picks a new target when the unit takes too long. runStop() halts the stroll
 * and reRun() resumes it, each changing the shadow's material as well.
 */
#include "territory/NavWander.h"

#include "bremto/OvrinChar.h"
#include "bremto/QDManager.h"
#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace territory {

void NavWander::describe(engine::TypeInfo<NavWander>& t) {
    t.base<engine::Behaviour>();
    t.field("key", &NavWander::key);
    t.method("runStop", &NavWander::runStop);
    t.method("reRun", &NavWander::reRun);
    t.method("reTargetRun", &NavWander::reTargetRun);
}

void NavWander::takeAgent() {
    // An agent already held is left alone; after forget() the next call fetches it again and sets
    // speed and radius anew.
    if (nma_) return;
    nma_ = engine::Ref<engine::NavMeshAgent>(getComponent<engine::NavMeshAgent>());
    if (!nma_) return;
    nma_->speed = kSpeed;
    nma_->radius = kRadius;
}

void NavWander::startLoop() { startRoutine(kLoop, targetRun()); }

void NavWander::forget() {
    nma_ = {};
    ovrinChar_ = {};
}

models::bremto::OvrinChar* NavWander::OvrinChar() {
    if (!ovrinChar_) ovrinChar_ = engine::Ref<models::bremto::OvrinChar>(getComponent<models::bremto::OvrinChar>());
    return ovrinChar_.get();
}

void NavWander::reTargetRun() {
    if (!nma_ || !nma_->gameObject()->activeInHierarchy()) return;
    engine::Vec3 next;
    // On failure the old target and reTargetCount stay, so a unit that has run out of patience
    // tries again at the next check.
    if (!pickDestination(next)) return;
    target = next;
    if (nma_->isOnNavMesh()) {
        // Lifts an earlier stop, such as the one made on arrival, before the new destination is
        // given.
        nma_->setStopped(false);
        nma_->setDestination(target);
    }
    gameObject()->sendMessage("animationPlay", std::string("Walk01"));
    reTargetCount = 0;
}

void NavWander::stopAgent() {
    if (nma_ && nma_->isOnNavMesh()) nma_->stop();
}

engine::Routine NavWander::targetRun() {
    co_await engine::wait::seconds(kCheck);
    while (true) {
        if ((transform()->position() - target).magnitude() < kArrival) {
            stopAgent();
            gameObject()->sendMessage("animationPlay", std::string("Idle01"));
            co_await engine::wait::seconds(kRest);
            reTargetRun();
        } else if (reTargetCount <= kPatience) {
            ++reTargetCount;
        } else {
            reTargetRun();
        }
        co_await engine::wait::seconds(kCheck);
    }
}

void NavWander::runStop() {
    // The loop has to end too; left running, it would soon choose a target and set the unit
    // walking again.
    stopLoop();
    stopAgent();
    gameObject()->sendMessage("animationPlay", std::string("Idle01"));
    shadowMaterial("EChoice", true);
}

void NavWander::reRun() {
    // Sets the target before the loop starts, so its first check does not measure against the old
    // one.
    reTargetRun();
    startLoop();
    shadowMaterial("Shadow", false);
}

void NavWander::shadowMaterial(const char* name, bool tint) {
    models::bremto::OvrinChar* model = OvrinChar();
    auto* renderer = model && model->shadow ? model->shadow->getComponent<engine::Renderer>() : nullptr;
    auto* hub = models::bremto::QDManager::my.get();
    if (!renderer || !hub) return;
    renderer->setSharedMaterial(hub->materialsDic.Item(name));
    // Tinted after the material is swapped, so the colour lands on the new one: about 0.63, 0.35
    // and 0.20, opaque.
    if (tint)
        if (auto own = renderer->material()) own->setColor("_TintColor", {160 / 255.0f, 90 / 255.0f, 50 / 255.0f, 1});
}

}  // namespace territory

ENGINE_DESCRIBED(territory::NavWander)
