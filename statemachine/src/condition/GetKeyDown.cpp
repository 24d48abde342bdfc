/*
 * Passes when the current world's input reports keyDown for the chosen key.
 */
#include "statemachine/condition/GetKeyDown.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition {

void GetKeyDown::describe(NodeInfo<GetKeyDown>& t) {
    t.base<StateCondition>();
    t.field("key", &GetKeyDown::key);
}

// There is no equals field, so the result cannot be inverted.
bool GetKeyDown::Validate() { return engine::World::current().input().keyDown(valueOf(key)); }

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::GetKeyDown)
