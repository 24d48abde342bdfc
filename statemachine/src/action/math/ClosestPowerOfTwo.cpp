/*
 * Stores the power of two nearest to an integer.
 */
#include "statemachine/action/math/ClosestPowerOfTwo.h"

#include <cstdint>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void ClosestPowerOfTwo::describe(NodeInfo<ClosestPowerOfTwo>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &ClosestPowerOfTwo::value);
    t.field("store", &ClosestPowerOfTwo::store);
}

void ClosestPowerOfTwo::Act() {
    const int32_t v = valueOf(value);
    // Held in 64 bits so that doubling past 2^30 cannot overflow.
    int64_t upper = 1;
    while (upper < v) upper *= 2;
    const int64_t lower = upper / 2;
    // For 5 the choice is 4 or 8 and gives 4; 6 is a tie and goes up to 8. Values up to 1 give 1.
    const int64_t nearest = upper > 1 && v - lower < upper - v ? lower : upper;
    writeTo(this->store, static_cast<int32_t>(nearest > INT32_MAX ? lower : nearest));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::ClosestPowerOfTwo)
