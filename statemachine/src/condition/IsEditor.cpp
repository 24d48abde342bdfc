/*
 * Compares whether the program runs in the editor with an expected value.
 */
#include "statemachine/condition/IsEditor.h"

#include "engine/platform/Platform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Condition {

void IsEditor::describe(NodeInfo<IsEditor>& t) {
    t.base<StateCondition>();
    t.field("equals", &IsEditor::equals);
}

// With equals false the condition passes outside the editor.
bool IsEditor::Validate() { return (engine::platform::Platform::current().isEditor()) == valueOf(equals); }

}  // namespace StateMachine::Condition

ENGINE_DESCRIBED(StateMachine::Condition::IsEditor)
