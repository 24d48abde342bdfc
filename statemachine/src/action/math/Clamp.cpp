/*
 * Limits a float to the range from min to max and stores the result.
 */
#include "statemachine/action/math/Clamp.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Clamp::describe(NodeInfo<Clamp>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &Clamp::value);
    t.field("min", &Clamp::min);
    t.field("max", &Clamp::max);
    t.field("store", &Clamp::store);
}

void Clamp::Act() {
    const float v = valueOf(value);
    const float low = valueOf(min);
    const float high = valueOf(max);
    // The lower bound is tested first: with 0 and 10, -3 gives 0 and 12 gives 10. A NaN value
    // fails both tests and passes through.
    writeTo(this->store, v < low ? low : (v > high ? high : v));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Clamp)
