/*
 * Copies one time reading, chosen by timeInfo, into a float field each time Act runs.
 */
#include "statemachine/action/GetTimeInfo.h"

#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetTimeInfo::describe(NodeInfo<GetTimeInfo>& t) {
    t.base<EveryFrameAction>();
    t.field("timeInfo", &GetTimeInfo::timeInfo);
    t.field("store", &GetTimeInfo::store);
}

void GetTimeInfo::Act() {
    engine::World& w = engine::World::current();
    const engine::Clock& c = w.clock();
    // Readings are held as double and narrowed once at the end. A float near 100000 seconds moves
    // in steps of about 0.008, so long running times lose fine detail in the store.
    double v = 0;
    switch (timeInfo) {
        case TimeInfo::deltaTime: v = c.deltaTime(); break;
        case TimeInfo::fixedDeltaTime: v = c.fixedDeltaTime(); break;
        // This reading comes from the world, while the others come from its clock.
        case TimeInfo::fixedTime: v = w.fixedTime(); break;
        // Gives the same reading as unscaledTime below.
        case TimeInfo::realtimeSinceStartup: v = c.unscaledTime(); break;
        case TimeInfo::smoothDeltaTime: v = c.smoothDeltaTime(); break;
        case TimeInfo::timeScale: v = c.timeScale(); break;
        case TimeInfo::timeSinceLevelLoaded: v = c.timeSinceLevelLoad(); break;
        case TimeInfo::unscaledDeltaTime: v = c.unscaledDeltaTime(); break;
        case TimeInfo::time: v = c.time(); break;
        case TimeInfo::unscaledTime: v = c.unscaledTime(); break;
        // An unlisted choice leaves the store untouched instead of writing 0.
        default: return;
    }
    writeTo(this->store, static_cast<float>(v));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetTimeInfo)
