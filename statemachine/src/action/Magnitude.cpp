/*
 * Stores the length of a vector, so (3, 4, 0) gives 5. The vector is read anew each time Act runs.
 */
#include "statemachine/action/Magnitude.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Magnitude::describe(NodeInfo<Magnitude>& t) {
    t.base<EveryFrameAction>();
    t.field("vector", &Magnitude::vector);
    t.field("store", &Magnitude::store);
}

void Magnitude::Act() { writeTo(this->store, valueOf(vector).magnitude()); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Magnitude)
