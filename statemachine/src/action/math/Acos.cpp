/*
 * Stores the arc cosine of a float, in radians, each time Act runs.
 */
#include "statemachine/action/math/Acos.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Acos::describe(NodeInfo<Acos>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Acos::f);
    t.field("store", &Acos::store);
}

void Acos::Act() {
    const float f = valueOf(this->f);
    // The input must lie in -1 to 1; outside it the result is NaN.
    writeTo(this->store, std::acos(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Acos)
