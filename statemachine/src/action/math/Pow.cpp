/*
 * Raises one float to the power of another and stores the result.
 */
#include "statemachine/action/math/Pow.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Pow::describe(NodeInfo<Pow>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Pow::f);
    t.field("p", &Pow::p);
    t.field("store", &Pow::store);
}

void Pow::Act() {
    const float f = valueOf(this->f);
    const float p = valueOf(this->p);
    // f is the base: 2 and 3 give 8. A negative base with a fractional exponent gives NaN.
    writeTo(this->store, std::pow(f, p));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Pow)
