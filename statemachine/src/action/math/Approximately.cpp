/*
 * Stores whether two floats are nearly equal each time Act runs.
 */
#include "statemachine/action/math/Approximately.h"

#include "statemachine/FloatComparer.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Approximately::describe(NodeInfo<Approximately>& t) {
    t.base<EveryFrameAction>();
    t.field("a", &Approximately::a);
    t.field("b", &Approximately::b);
    t.field("store", &Approximately::store);
}

void Approximately::Act() {
    const float a = valueOf(this->a);
    const float b = valueOf(this->b);
    // The tolerance comes from the shared approximately helper rather than from ==, so small
    // rounding differences need not make the result false.
    writeTo(this->store, approximately(a, b));
}

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Approximately)
