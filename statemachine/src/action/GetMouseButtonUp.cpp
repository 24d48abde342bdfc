/*
 * Answers the button question asked by its base action: whether the input reports the given mouse
 * button as released, through mouseButtonUp.
 */
#include "statemachine/action/GetMouseButtonUp.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetMouseButtonUp::describe(NodeInfo<GetMouseButtonUp>& t) {
    t.base<MouseButtonAction>();
}

bool GetMouseButtonUp::Query(const engine::Input& input, int b) const { return input.mouseButtonUp(b); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetMouseButtonUp)
