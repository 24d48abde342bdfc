/*
 * Supplies the key query for KeyAction by passing the given name to input.key and returning its
 * answer.
 */
#include "statemachine/action/GetKey.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetKey::describe(NodeInfo<GetKey>& t) {
    t.base<KeyAction>();
}

bool GetKey::Query(const engine::Input& input, const std::string& name) const { return input.key(name); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetKey)
