/*
 * Supplies the Query step that ButtonAction::Read calls, answering with input.button; the name and
 * the storing stay in the base.
 */
#include "statemachine/action/GetButton.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetButton::describe(NodeInfo<GetButton>& t) {
    t.base<ButtonAction>();
}

bool GetButton::Query(const engine::Input& input, const std::string& name) const { return input.button(name); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetButton)
