/*
 * Stores the angle of the vector (x, y), in radians, each time Act runs.
 */
#include "statemachine/action/math/Atan2.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Atan2::describe(NodeInfo<Atan2>& t) {
    t.base<EveryFrameAction>();
    t.field("y", &Atan2::y);
    t.field("x", &Atan2::x);
    t.field("store", &Atan2::store);
}

void Atan2::Act() {
    const float y = valueOf(this->y);
    const float x = valueOf(this->x);
    // y goes first. Both signs pick the quadrant: y 1 and x -1 give about 2.356.
    writeTo(this->store, std::atan2(y, x));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Atan2)
