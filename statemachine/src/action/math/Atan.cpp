/*
 * Stores the arc tangent of a float, in radians, each time Act runs.
 */
#include "statemachine/action/math/Atan.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Atan::describe(NodeInfo<Atan>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Atan::f);
    t.field("store", &Atan::store);
}

void Atan::Act() {
    const float f = valueOf(this->f);
    // The result stays between -pi/2 and pi/2; an input of 1 gives about 0.785.
    writeTo(this->store, std::atan(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Atan)
