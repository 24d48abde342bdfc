/*
 * Stores the tangent of a float each time Act runs.
 */
#include "statemachine/action/math/Tan.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Tan::describe(NodeInfo<Tan>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Tan::f);
    t.field("store", &Tan::store);
}

void Tan::Act() {
    const float f = valueOf(this->f);
    // The angle is taken in radians; near pi/2 the result grows very large and changes sign.
    writeTo(this->store, std::tan(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Tan)
