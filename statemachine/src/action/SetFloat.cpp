/*
 * Assigns one float variable from another. The first copy happens on entry; everyFrame then
 * decides between finishing and repeating it in OnUpdate. An unset field turns the copy into a
 * no-op.
 */
#include "statemachine/action/SetFloat.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SetFloat::describe(NodeInfo<SetFloat>& t) {
    t.base<StateAction>();
    t.field("parameter", &SetFloat::parameter);
    t.field("value", &SetFloat::value);
    t.field("everyFrame", &SetFloat::everyFrame);
}

void SetFloat::copy() {
    if (parameter && value) parameter->SetValue(value->Value());
}

void SetFloat::OnEnter() {
    copy();
    if (!everyFrame) Finish();
}

void SetFloat::OnUpdate() { copy(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetFloat)
