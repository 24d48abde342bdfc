/*
 * Compares whether a named level can be loaded with an expected value, after checking on entry
 * that a name was given.
 */
#include "statemachine/condition/CanStreamedLevelBeLoaded.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition {

void CanStreamedLevelBeLoaded::describe(NodeInfo<CanStreamedLevelBeLoaded>& t) {
    t.base<StateCondition>();
    t.field("level", &CanStreamedLevelBeLoaded::level);
    t.field("equals", &CanStreamedLevelBeLoaded::equals);
}

void CanStreamedLevelBeLoaded::OnEnter() {
    // A missing parameter and an empty name are treated alike: both disable the condition and log
    // the reason. The name is only checked here, while Validate reads it afresh.
    if (level && !level->Value().empty()) return;
    enabled = false;
    ELOG_INFO("Could not execute {}, because the level name is empty. Condition disabled!", FullTypeName());
}

bool CanStreamedLevelBeLoaded::Validate() {
    return engine::platform::Platform::canStreamedLevelBeLoaded(engine::World::current(), valueOf(level)) ==
           valueOf(equals);
}

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::CanStreamedLevelBeLoaded)
