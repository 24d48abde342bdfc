/*
 * Stores the result of a key query. InputName hands the key name to the base action, which passes
 * it back to Read, and Query decides what is asked about the key.
 */
#include "statemachine/action/KeyAction.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void KeyAction::describe(NodeInfo<KeyAction>& t) {
    t.base<InputNameAction>();
    t.field("keyName", &KeyAction::keyName);
    t.field("store", &KeyAction::store);
}

std::string KeyAction::InputName() const { return valueOf(keyName); }

void KeyAction::Read(const engine::Input& input, const std::string& name) { writeTo(store, Query(input, name)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::KeyAction)
