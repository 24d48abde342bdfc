/*
 * Stores the factor that turns degrees into radians, once on entry.
 */
#include "statemachine/action/math/Deg2Rad.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Deg2Rad::describe(NodeInfo<Deg2Rad>& t) {
    t.base<StateAction>();
    t.field("store", &Deg2Rad::store);
}

// About 0.01745; multiplying 90 by it gives about 1.571.
void Deg2Rad::OnEnter() { writeTo(this->store, 3.14159265358979f / 180.0f); }

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Deg2Rad)
