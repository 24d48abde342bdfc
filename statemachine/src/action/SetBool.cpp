/*
 * Copies one boolean variable into another, once or repeatedly. OnEnter finishes after the first
 * copy unless everyFrame is set; if either side is unset, nothing is written.
 */
#include "statemachine/action/SetBool.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SetBool::describe(NodeInfo<SetBool>& t) {
    t.base<StateAction>();
    t.field("parameter", &SetBool::parameter);
    t.field("value", &SetBool::value);
    t.field("everyFrame", &SetBool::everyFrame);
}

void SetBool::copy() {
    if (parameter && value) parameter->SetValue(value->Value());
}

void SetBool::OnEnter() {
    copy();
    if (!everyFrame) Finish();
}

void SetBool::OnUpdate() { copy(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetBool)
