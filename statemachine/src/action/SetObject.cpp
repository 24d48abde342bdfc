/*
 * Copies one object parameter's value into another, once on entering the state or again on each
 * update when everyFrame is set.
 */
#include "statemachine/action/SetObject.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SetObject::describe(NodeInfo<SetObject>& t) {
    t.base<StateAction>();
    t.field("parameter", &SetObject::parameter);
    t.field("value", &SetObject::value);
    t.field("everyFrame", &SetObject::everyFrame);
}

void SetObject::copy() {
    // With either side unset the copy is skipped, yet OnEnter still finishes a one-shot action.
    if (parameter && value) parameter->SetValue(value->Value());
}

void SetObject::OnEnter() {
    copy();
    if (!everyFrame) Finish();
}

void SetObject::OnUpdate() { copy(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetObject)
