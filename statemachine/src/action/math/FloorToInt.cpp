/*
 * Rounds a float down and stores the result as an integer.
 */
#include "statemachine/action/math/FloorToInt.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void FloorToInt::describe(NodeInfo<FloorToInt>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &FloorToInt::f);
    t.field("store", &FloorToInt::store);
}

void FloorToInt::Act() {
    const float f = valueOf(this->f);
    // A cast alone would cut -1.2 to -1; floor first makes it -2. The rounded value must fit in 32
    // bits.
    writeTo(this->store, static_cast<int32_t>(std::floor(f)));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::FloorToInt)
