/*
 * Supplies the key query for KeyAction from input.keyDown, which is where it differs from GetKey.
 */
#include "statemachine/action/GetKeyDown.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetKeyDown::describe(NodeInfo<GetKeyDown>& t) {
    t.base<KeyAction>();
}

bool GetKeyDown::Query(const engine::Input& input, const std::string& name) const { return input.keyDown(name); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetKeyDown)
