/*
 * Stores pi in a float parameter on entry.
 */
#include "statemachine/action/math/PI.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void PI::describe(NodeInfo<PI>& t) {
    t.base<StateAction>();
    t.field("store", &PI::store);
}

// The literal is rounded to float precision, about 3.1415927.
void PI::OnEnter() { writeTo(this->store, 3.14159265358979f); }

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::PI)
