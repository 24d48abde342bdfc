/*
 * Rounds a float up and stores the result as an integer.
 */
#include "statemachine/action/math/CeilToInt.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void CeilToInt::describe(NodeInfo<CeilToInt>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &CeilToInt::f);
    t.field("store", &CeilToInt::store);
}

void CeilToInt::Act() {
    const float f = valueOf(this->f);
    // Rounding precedes the cast, which alone would cut 1.2 to 1 instead of 2. The rounded value
    // must fit in 32 bits.
    writeTo(this->store, static_cast<int32_t>(std::ceil(f)));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::CeilToInt)
