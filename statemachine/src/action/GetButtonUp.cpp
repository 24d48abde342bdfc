/*
 * Supplies the Query step that ButtonAction::Read calls, answering with input.buttonUp; the base
 * handles the name and the stored result.
 */
#include "statemachine/action/GetButtonUp.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetButtonUp::describe(NodeInfo<GetButtonUp>& t) {
    t.base<ButtonAction>();
}

bool GetButtonUp::Query(const engine::Input& input, const std::string& name) const { return input.buttonUp(name); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetButtonUp)
