/*
 * Copies an integer from value to parameter, provided both are set. Without everyFrame the action
 * finishes on entry; with it, OnUpdate keeps parameter in step.
 */
#include "statemachine/action/SetInt.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SetInt::describe(NodeInfo<SetInt>& t) {
    t.base<StateAction>();
    t.field("parameter", &SetInt::parameter);
    t.field("value", &SetInt::value);
    t.field("everyFrame", &SetInt::everyFrame);
}

void SetInt::copy() {
    if (parameter && value) parameter->SetValue(value->Value());
}

void SetInt::OnEnter() {
    copy();
    if (!everyFrame) Finish();
}

void SetInt::OnUpdate() { copy(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetInt)
