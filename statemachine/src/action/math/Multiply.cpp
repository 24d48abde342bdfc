/*
 * Multiplies two floats and stores the product each time Act runs.
 */
#include "statemachine/action/math/Multiply.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Multiply::describe(NodeInfo<Multiply>& t) {
    t.base<EveryFrameAction>();
    t.field("first", &Multiply::first);
    t.field("second", &Multiply::second);
    t.field("store", &Multiply::store);
}

void Multiply::Act() {
    const float first = valueOf(this->first);
    const float second = valueOf(this->second);
    // Both inputs are read before the write, so the result may go to a variable that is also an
    // input.
    writeTo(this->store, first * second);
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Multiply)
