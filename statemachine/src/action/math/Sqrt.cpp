/*
 * Stores the square root of a float each time Act runs.
 */
#include "statemachine/action/math/Sqrt.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Sqrt::describe(NodeInfo<Sqrt>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Sqrt::f);
    t.field("store", &Sqrt::store);
}

void Sqrt::Act() {
    const float f = valueOf(this->f);
    // The input must not be negative, as the result is then NaN; 0 gives 0.
    writeTo(this->store, std::sqrt(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Sqrt)
