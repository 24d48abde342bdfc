/*
 * Stores the cosine of a float each time Act runs.
 */
#include "statemachine/action/math/Cos.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Cos::describe(NodeInfo<Cos>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Cos::f);
    t.field("store", &Cos::store);
}

void Cos::Act() {
    const float f = valueOf(this->f);
    // The angle is taken in radians, so a value in degrees has to be converted first.
    writeTo(this->store, std::cos(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Cos)
