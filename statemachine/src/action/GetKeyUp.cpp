/*
 * Supplies the key query for KeyAction from input.keyUp, which is where it differs from GetKey.
 */
#include "statemachine/action/GetKeyUp.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetKeyUp::describe(NodeInfo<GetKeyUp>& t) {
    t.base<KeyAction>();
}

bool GetKeyUp::Query(const engine::Input& input, const std::string& name) const { return input.keyUp(name); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetKeyUp)
