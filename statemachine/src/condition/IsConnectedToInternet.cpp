/*
 * Compares whether the platform reports local area reachability with an expected value.
 */
#include "statemachine/condition/IsConnectedToInternet.h"

#include "engine/platform/Platform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition {

void IsConnectedToInternet::describe(NodeInfo<IsConnectedToInternet>& t) {
    t.base<StateCondition>();
    t.field("equals", &IsConnectedToInternet::equals);
}

// Reachability other than LocalArea makes the inner test false, so it passes only when equals is
// false.
bool IsConnectedToInternet::Validate() { return (engine::platform::Platform::current().reachability() == engine::platform::Reachability::LocalArea) == valueOf(equals); }

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsConnectedToInternet)
