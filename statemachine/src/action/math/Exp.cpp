/*
 * Stores e raised to the given power each time Act runs.
 */
#include "statemachine/action/math/Exp.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Exp::describe(NodeInfo<Exp>& t) {
    t.base<EveryFrameAction>();
    t.field("power", &Exp::power);
    t.field("store", &Exp::store);
}

void Exp::Act() {
    const float power = valueOf(this->power);
    // A power of 0 gives 1; above about 88.7 the float result overflows to infinity.
    writeTo(this->store, std::exp(power));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Exp)
