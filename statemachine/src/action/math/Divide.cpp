/*
 * Divides the first float by the second and stores the quotient.
 */
#include "statemachine/action/math/Divide.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Divide::describe(NodeInfo<Divide>& t) {
    t.base<EveryFrameAction>();
    t.field("first", &Divide::first);
    t.field("second", &Divide::second);
    t.field("store", &Divide::store);
}

void Divide::Act() {
    const float first = valueOf(this->first);
    const float second = valueOf(this->second);
    // The division is in floats, so 1 by 4 gives 0.25. No check is made for a zero divisor.
    writeTo(this->store, first / second);
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Divide)
