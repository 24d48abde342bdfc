/*
 * Copies a color from value to parameter on entry, and again on each update when everyFrame keeps
 * the action from finishing. Both fields must be set for a write.
 */
#include "statemachine/action/SetColor.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SetColor::describe(NodeInfo<SetColor>& t) {
    t.base<StateAction>();
    t.field("parameter", &SetColor::parameter);
    t.field("value", &SetColor::value);
    t.field("everyFrame", &SetColor::everyFrame);
}

void SetColor::copy() {
    if (parameter && value) parameter->SetValue(value->Value());
}

void SetColor::OnEnter() {
    copy();
    if (!everyFrame) Finish();
}

void SetColor::OnUpdate() { copy(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetColor)
