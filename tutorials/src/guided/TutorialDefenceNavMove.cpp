/*
 * Keeps a hero strolling between random spots of a scene area. The behaviour adds a DefenceStroll
 * to its own object on start, hands it the area's key and sets it going; the stroll then supplies
 * destinations through pickDestination(). Disabling either component halts the walk.
 */
#include "tutorials/guided/TutorialDefenceNavMove.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "territory/NavWander.h"

namespace tutorials {

namespace {

// The stroll of a defence tutorial hero: random spots ("tutorial wander" stream) of the area
// `key` three parents up; none (logged) when the area is missing or has no spots.
class DefenceStroll : public territory::NavWander {
public:
    static void describe(engine::TypeInfo<DefenceStroll>& t) { t.base<territory::NavWander>(); }

    void begin() {
        takeAgent();
        reTargetRun();
        startLoop();
    }
    void halt() {
        stopLoop();
        forget();
    }
    void onDisable() override { halt(); }

protected:
    bool pickDestination(engine::Vec3& out) override {
        engine::Transform* charPos = transform();
        // A hierarchy with fewer than three parents ends the climb with null, which takes the same
        // error path as a missing area.
        for (int up = 0; up < 3 && charPos; ++up) charPos = charPos->parent();
        engine::Transform* area = charPos ? charPos->find(key) : nullptr;
        if (!area || area->childCount() == 0) {
            ELOG_ERROR("content error: the defence tutorial's hero \"{}\" finds no spots in area \"{}\"",
                       gameObject()->name(), key);
            return false;
        }
        // Nothing here excludes the spot drawn last time, so the same one can come up twice
        // running.
        out = area->child(engine::Random::stream("tutorial wander").range(0, area->childCount()))->position();
        return true;
    }
};

}  // namespace

void TutorialDefenceNavMove::describe(engine::TypeInfo<TutorialDefenceNavMove>& t) {
    t.base<engine::Behaviour>();
    t.field("key", &TutorialDefenceNavMove::key);
}

void TutorialDefenceNavMove::start() {
    auto* walk = static_cast<DefenceStroll*>(stroll_.get());
    // A later start() reuses the stroll already held, so walkers don't pile up on the object.
    if (!walk) {
        walk = gameObject()->addComponent<DefenceStroll>();
        stroll_ = engine::Ref<territory::NavWander>(walk);
    }
    // Must precede begin(), because pickDestination() looks the area up by this key.
    walk->key = key;
    walk->begin();
}

void TutorialDefenceNavMove::onDisable() {
    if (auto* walk = static_cast<DefenceStroll*>(stroll_.get())) walk->halt();
}

territory::NavWander* TutorialDefenceNavMove::stroll() const { return stroll_.get(); }

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::DefenceStroll)
ENGINE_DESCRIBED(tutorials::TutorialDefenceNavMove)
