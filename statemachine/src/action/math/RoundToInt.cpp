/*
 * Rounds a float to the nearest integer and stores it.
 */
#include "statemachine/action/math/RoundToInt.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void RoundToInt::describe(NodeInfo<RoundToInt>& t) {
    t.base<EveryFrameAction>();
    t.field("value", &RoundToInt::value);
    t.field("store", &RoundToInt::store);
}

void RoundToInt::Act() {
    const float value = valueOf(this->value);
    // In the default rounding mode halves go to the even neighbour: 1.5 and 2.5 both give 2. The
    // result must fit in 32 bits.
    writeTo(this->store, static_cast<int32_t>(std::nearbyint(value)));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::RoundToInt)
