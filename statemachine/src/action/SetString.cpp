/*
 * Copies a string value into a string parameter, once on entering the state or repeatedly on
 * updates when everyFrame is set.
 */
#include "statemachine/action/SetString.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SetString::describe(NodeInfo<SetString>& t) {
    t.base<StateAction>();
    t.field("parameter", &SetString::parameter);
    t.field("value", &SetString::value);
    t.field("everyFrame", &SetString::everyFrame);
}

void SetString::copy() {
    // An unset source or destination makes this a no-op; a one-shot action still finishes
    // afterwards.
    if (parameter && value) parameter->SetValue(value->Value());
}

void SetString::OnEnter() {
    copy();
    if (!everyFrame) Finish();
}

void SetString::OnUpdate() { copy(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetString)
