/*
 * Asks the platform layer whether a named level can be loaded in the current world and stores the
 * boolean answer.
 */
#include "statemachine/action/CanStreamedLevelBeLoaded.h"

#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void CanStreamedLevelBeLoaded::describe(NodeInfo<CanStreamedLevelBeLoaded>& t) {
    t.base<EveryFrameAction>();
    t.field("level", &CanStreamedLevelBeLoaded::level);
    t.field("store", &CanStreamedLevelBeLoaded::store);
}

// Returns the verdict of requireNamed on the level name; Act does not repeat that check.
bool CanStreamedLevelBeLoaded::Prepare() { return requireNamed(*this, valueOf(level), "level name"); }

void CanStreamedLevelBeLoaded::Act() {
    // The level name is read again here, not kept from Prepare.
    writeTo(store, engine::platform::Platform::canStreamedLevelBeLoaded(engine::World::current(), valueOf(level)));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::CanStreamedLevelBeLoaded)
