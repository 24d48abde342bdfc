/*
 * Stores the smallest positive float on entry.
 */
#include "statemachine/action/math/Epsilon.h"

#include <limits>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Epsilon::describe(NodeInfo<Epsilon>& t) {
    t.base<StateAction>();
    t.field("store", &Epsilon::store);
}

// This is the denormal minimum, about 1.4e-45, far below the FLT_EPSILON spacing at 1.
void Epsilon::OnEnter() { writeTo(this->store, std::numeric_limits<float>::denorm_min()); }

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Epsilon)
