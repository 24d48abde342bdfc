/*
 * Stores the factor that turns radians into degrees, once on entry.
 */
#include "statemachine/action/math/Rad2Deg.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Rad2Deg::describe(NodeInfo<Rad2Deg>& t) {
    t.base<StateAction>();
    t.field("store", &Rad2Deg::store);
}

// About 57.2958; multiplying pi by it gives about 180.
void Rad2Deg::OnEnter() { writeTo(this->store, 180.0f / 3.14159265358979f); }

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Rad2Deg)
