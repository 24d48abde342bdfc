/*
 * Stores negative infinity in a float parameter, once on entry.
 */
#include "statemachine/action/math/NegativeInfinity.h"

#include <limits>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void NegativeInfinity::describe(NodeInfo<NegativeInfinity>& t) {
    t.base<StateAction>();
    t.field("store", &NegativeInfinity::store);
}

// It compares less than every finite float, so any finite value replaces it in a maximum search.
void NegativeInfinity::OnEnter() { writeTo(this->store, -std::numeric_limits<float>::infinity()); }

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::NegativeInfinity)
