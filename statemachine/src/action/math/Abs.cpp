/*
 * Stores the absolute value of a float each time Act runs.
 */
#include "statemachine/action/math/Abs.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Abs::describe(NodeInfo<Abs>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Abs::f);
    t.field("store", &Abs::store);
}

void Abs::Act() {
    const float f = valueOf(this->f);
    // The sign is dropped without rounding: -2.5 gives 2.5.
    writeTo(this->store, std::fabs(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Abs)
