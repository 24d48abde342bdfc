/*
 * Drives actions that read an input by name: InputName supplies the name, and Read gets it once on
 * entry and again on each update.
 */
#include "statemachine/action/InputNameAction.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeChecks.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void InputNameAction::describe(NodeInfo<InputNameAction>& t) {
    t.base<StateAction>();
}

void InputNameAction::OnEnter() {
    const std::string name = InputName();
    if (!requireText(*this, name, NameField())) return;
    Read(engine::World::current().input(), name);
}

// Asking for the name again lets a change to it take effect while the state runs.
void InputNameAction::OnUpdate() { Read(engine::World::current().input(), InputName()); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::InputNameAction)
