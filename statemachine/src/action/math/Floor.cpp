/*
 * Rounds a float down to a whole number and stores it, still as a float.
 */
#include "statemachine/action/math/Floor.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Floor::describe(NodeInfo<Floor>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Floor::f);
    t.field("store", &Floor::store);
}

void Floor::Act() {
    const float f = valueOf(this->f);
    // Down means towards negative infinity: 1.7 gives 1, -1.2 gives -2.
    writeTo(this->store, std::floor(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Floor)
