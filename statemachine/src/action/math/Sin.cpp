/*
 * Stores the sine of a float each time Act runs.
 */
#include "statemachine/action/math/Sin.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Sin::describe(NodeInfo<Sin>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Sin::f);
    t.field("store", &Sin::store);
}

void Sin::Act() {
    const float f = valueOf(this->f);
    // The angle is taken in radians: about 1.571 gives 1, whereas 90 is not a right angle.
    writeTo(this->store, std::sin(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Sin)
