/*
 * Measures the distance between two points and stores it as a number.
 */
#include "statemachine/action/Distance.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Distance::describe(NodeInfo<Distance>& t) {
    t.base<EveryFrameAction>();
    t.field("a", &Distance::a);
    t.field("b", &Distance::b);
    t.field("store", &Distance::store);
}

// For (0,0,0) and (3,0,4) the stored distance is 5; swapping the points changes nothing.
void Distance::Act() { writeTo(this->store, engine::Vec3::distance(valueOf(a), valueOf(b))); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Distance)
