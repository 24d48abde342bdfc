/*
 * Compares whether the current world is loading a level with an expected value.
 */
#include "statemachine/condition/IsLoadingLevel.h"

#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition {

void IsLoadingLevel::describe(NodeInfo<IsLoadingLevel>& t) {
    t.base<StateCondition>();
    t.field("equals", &IsLoadingLevel::equals);
}

// With equals false this passes while no load is under way, so it can wait for one to end.
bool IsLoadingLevel::Validate() { return (engine::platform::Platform::isLoadingLevel(engine::World::current())) == valueOf(equals); }

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsLoadingLevel)
