/*
 * Supplies the query for MouseButtonAction from input.mouseButton, passing the button number
 * through without a range check.
 */
#include "statemachine/action/GetMouseButton.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetMouseButton::describe(NodeInfo<GetMouseButton>& t) {
    t.base<MouseButtonAction>();
}

bool GetMouseButton::Query(const engine::Input& input, int b) const { return input.mouseButton(b); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetMouseButton)
