/*
 * Switches a hero between running to its defence slot and strolling at home. SetHeroDefenceMode
 * stops the stroll and starts the smMove routine, which ends by standing the hero exactly on the
 * slot; SetHeroStayMode stops that routine and turns the stroll back on. Both steer the same
 * navigation agent and set its speed for their mode.
 */
#include "territory/CharDeck.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "models/MorvaneCharacters.h"
#include "territory/DefenceDeckMap.h"
#include "territory/MainNavMove.h"

#include <string>

namespace territory {

void CharDeck::describe(engine::TypeInfo<CharDeck>& t) {
    t.base<engine::Behaviour>();
    t.field("TargetDefSlot", &CharDeck::TargetDefSlot);
}

engine::NavMeshAgent* CharDeck::agent() {
    if (!nma) nma = engine::Ref<engine::NavMeshAgent>(getComponent<engine::NavMeshAgent>());
    return nma.get();
}

void CharDeck::play(const char* category) {
    if (auto* looks = getComponent<models::MorvaneCharacters>()) looks->animationPlay(category);
}

// The home stroll when the hero has one, else the defence tutorial's (reached by name: the
// tutorial builds on this library). Switching it on restarts it from the area `key`.
void CharDeck::wandering(bool on, const std::string& key) {
    if (auto* walk = getComponent<MainNavMove>()) {
        if (on) {
            walk->key = key;
            walk->setEnabled(false);
        }
        walk->setEnabled(on);
        return;
    }
    auto* tutorial = dynamic_cast<engine::Behaviour*>(gameObject()->getComponent("TutorialDefenceNavMove"));
    if (!tutorial) return;
    tutorial->setEnabled(on);
    if (!on) return;
    // The type is known here by name only, so its key is written through the described field, and
    // before start() so that the walk begins from the new area.
    if (const auto* field = tutorial->type().findField("key")) {
        engine::LoadContext ctx;
        field->read(tutorial, engine::Json(key), ctx);
    }
    tutorial->start();
}

void CharDeck::SetHeroDefenceMode(engine::Transform* deck) {
    engine::Transform* slot =
        deck ? deck->find(std::string(DefenceDeckMap::kHeroPlaces) + "/" + std::to_string(TargetDefSlot)) : nullptr;
    if (!slot) {
        ELOG_ERROR("defence deck: hero {} has no deck place {} to run to", gameObject()->name(), TargetDefSlot);
        return;
    }
    transform()->setParent(slot);
    const engine::Vec3 target = slot->position();
    wandering(false, "");
    if (engine::NavMeshAgent* a = agent()) {
        a->setEnabled(true);
        a->setDestination(target);
        // Twice the distance per second, so a run of any length takes about half a second: 6 units
        // away gives a speed of 12.
        a->speed = 2 * (target - transform()->position()).magnitude();
    }
    play("Dash01");
    stopRoutine(kRun);
    startRoutine(kRun, smMove(target));
}

// Arrival counts from a tenth of the speed, 1.2 units for a run of 6; the step limit ends the wait
// even if the agent never gets there, and the hero is then set on the target.
engine::Routine CharDeck::smMove(engine::Vec3 target) {
    engine::NavMeshAgent* a = agent();
    const float arrival = a ? a->speed * 0.1f : 0.0f;
    for (int left = kRunSteps; left > 0 && (target - transform()->position()).magnitude() > arrival; --left)
        co_await engine::wait::seconds(kRunStep);
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(true);
    if ((a = agent())) a->speed = 0;
    transform()->setPosition(target);
    transform()->setLocalRotation({});
    play("Idle01");
}

void CharDeck::SetHeroStayMode(engine::Transform* target) {
    if (!target) return;
    transform()->setParent(target);
    if (auto* box = getComponent<engine::BoxCollider>()) box->setEnabled(false);
    stopRoutine(kRun);
    wandering(true, target->parent() ? target->parent()->gameObject()->name() : std::string());
    // smMove leaves the speed at 0, or at the run's value when cut short, so it must be set again
    // here.
    if (engine::NavMeshAgent* a = agent()) a->speed = kStrollSpeed;
    play("Walk01");
}

}  // namespace territory

ENGINE_DESCRIBED(territory::CharDeck)
