/*
 * Supplies the Query step that ButtonAction::Read calls, answering with input.buttonDown; the base
 * handles the name and the stored result.
 */
#include "statemachine/action/GetButtonDown.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetButtonDown::describe(NodeInfo<GetButtonDown>& t) {
    t.base<ButtonAction>();
}

bool GetButtonDown::Query(const engine::Input& input, const std::string& name) const { return input.buttonDown(name); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetButtonDown)
