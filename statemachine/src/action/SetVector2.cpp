/*
 * Copies a two-component vector value into a parameter, once on entering the state or again on
 * each update when everyFrame is set.
 */
#include "statemachine/action/SetVector2.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void SetVector2::describe(NodeInfo<SetVector2>& t) {
    t.base<StateAction>();
    t.field("parameter", &SetVector2::parameter);
    t.field("value", &SetVector2::value);
    t.field("everyFrame", &SetVector2::everyFrame);
}

void SetVector2::copy() {
    // Both ends must be set, otherwise the destination keeps its old value.
    if (parameter && value) parameter->SetValue(value->Value());
}

void SetVector2::OnEnter() {
    copy();
    if (!everyFrame) Finish();
}

void SetVector2::OnUpdate() { copy(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetVector2)
