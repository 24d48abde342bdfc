#include "tutorials/guided/TutorialDefenceNavMove.h"

#include "engine/Describe.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace tutorials {

void TutorialDefenceNavMove::describe(engine::TypeInfo<TutorialDefenceNavMove>& t) { t.base<territory::NavWander>(); }

void TutorialDefenceNavMove::start() {
    takeAgent();
    reTargetRun();
    startLoop();
}

void TutorialDefenceNavMove::onDisable() {
    stopLoop();
    forget();
}

bool TutorialDefenceNavMove::pickDestination(engine::Vec3& out) {
    engine::Transform* charPos = transform();
    for (int up = 0; up < 3 && charPos; ++up) charPos = charPos->parent();
    engine::Transform* area = charPos ? charPos->find(key) : nullptr;
    if (!area || area->childCount() == 0) {
        ELOG_ERROR("content error: the defence tutorial's hero \"{}\" finds no spots in area \"{}\"",
                   gameObject()->name(), key);
        return false;
    }
    out = area->child(engine::Random::stream("tutorial wander").range(0, area->childCount()))->position();
    return true;
}

}  // namespace tutorials

ENGINE_DESCRIBED(tutorials::TutorialDefenceNavMove)
