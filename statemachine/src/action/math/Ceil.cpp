/*
 * Rounds a float up to a whole number and stores it, still as a float.
 */
#include "statemachine/action/math/Ceil.h"

#include <cmath>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Ceil::describe(NodeInfo<Ceil>& t) {
    t.base<EveryFrameAction>();
    t.field("f", &Ceil::f);
    t.field("store", &Ceil::store);
}

void Ceil::Act() {
    const float f = valueOf(this->f);
    // Up means towards positive infinity: 1.2 gives 2, -1.7 gives -1.
    writeTo(this->store, std::ceil(f));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Ceil)
