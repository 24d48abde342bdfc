/*
 * Adds two floats and stores the sum each time Act runs.
 */
#include "statemachine/action/math/Sum.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Sum::describe(NodeInfo<Sum>& t) {
    t.base<EveryFrameAction>();
    t.field("first", &Sum::first);
    t.field("second", &Sum::second);
    t.field("store", &Sum::store);
}

void Sum::Act() {
    const float first = valueOf(this->first);
    const float second = valueOf(this->second);
    // Both inputs are read by now, so storing into one of them makes a running total.
    writeTo(this->store, first + second);
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Sum)
