/*
 * Passes when the current world's input reports mouseButtonDown for the chosen button.
 */
#include "statemachine/condition/GetMouseButtonDown.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition {

void GetMouseButtonDown::describe(NodeInfo<GetMouseButtonDown>& t) {
    t.base<StateCondition>();
    t.field("button", &GetMouseButtonDown::button);
}

// The button is read on each check, so changing the parameter takes effect without re-entry.
bool GetMouseButtonDown::Validate() { return engine::World::current().input().mouseButtonDown(valueOf(button)); }

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::GetMouseButtonDown)
