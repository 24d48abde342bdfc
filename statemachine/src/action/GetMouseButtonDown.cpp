/*
 * Supplies the query for MouseButtonAction from input.mouseButtonDown, which is where it differs
 * from GetMouseButton; the button number passes through unchecked.
 */
#include "statemachine/action/GetMouseButtonDown.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetMouseButtonDown::describe(NodeInfo<GetMouseButtonDown>& t) {
    t.base<MouseButtonAction>();
}

bool GetMouseButtonDown::Query(const engine::Input& input, int b) const { return input.mouseButtonDown(b); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetMouseButtonDown)
