/*
 * Passes when the current world's input reports mouseButtonUp for the chosen button.
 */
#include "statemachine/condition/GetMouseButtonUp.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition {

void GetMouseButtonUp::describe(NodeInfo<GetMouseButtonUp>& t) {
    t.base<StateCondition>();
    t.field("button", &GetMouseButtonUp::button);
}

// The world is fetched on each check instead of being kept from entry.
bool GetMouseButtonUp::Validate() { return engine::World::current().input().mouseButtonUp(valueOf(button)); }

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::GetMouseButtonUp)
