/*
 * Shared base for the button queries: InputName supplies the button name and Read stores the
 * answer.
 */
#include "statemachine/action/ButtonAction.h"

#include "engine/Input.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void ButtonAction::describe(NodeInfo<ButtonAction>& t) {
    t.base<InputNameAction>();
    t.field("buttonName", &ButtonAction::buttonName);
    t.field("store", &ButtonAction::store);
}

std::string ButtonAction::InputName() const { return valueOf(buttonName); }

// Query is the varying step; GetButton, GetButtonDown and GetButtonUp differ in which Input call
// they make there.
void ButtonAction::Read(const engine::Input& input, const std::string& name) { writeTo(store, Query(input, name)); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::ButtonAction)
