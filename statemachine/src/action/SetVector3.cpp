/*
 * Copies a three-component vector value into a parameter, finishing after the first copy unless
 * everyFrame asks for a repeat on each update.
 */
#include "statemachine/action/SetVector3.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SetVector3::describe(NodeInfo<SetVector3>& t) {
    t.base<StateAction>();
    t.field("parameter", &SetVector3::parameter);
    t.field("value", &SetVector3::value);
    t.field("everyFrame", &SetVector3::everyFrame);
}

void SetVector3::copy() {
    // A missing source or destination skips the copy without stopping the action's normal flow.
    if (parameter && value) parameter->SetValue(value->Value());
}

void SetVector3::OnEnter() {
    copy();
    if (!everyFrame) Finish();
}

void SetVector3::OnUpdate() { copy(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetVector3)
