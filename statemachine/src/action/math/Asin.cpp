/*
 * Stores the arc sine of a float, in radians, each time Act runs.
 */
#include "statemachine/action/math/Asin.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Asin::describe(NodeInfo<Asin>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Asin::f);
    t.field("store", &Asin::store);
}

void Asin::Act() {
    const float f = valueOf(this->f);
    // The input must lie in -1 to 1; outside it the result is NaN.
    writeTo(this->store, std::asin(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Asin)
