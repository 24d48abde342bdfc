/*
 * Finishes the moment it is entered, without playing a sound or registering fields.
 */
#include "statemachine/action/Beep.h"

#include "statemachine/NodeType.h"

namespace StateMachine::Action {

void Beep::describe(NodeInfo<Beep>& t) {
    t.base<StateAction>();
}

void Beep::OnEnter() { Finish(); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Beep)
