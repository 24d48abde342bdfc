/*
 * Stores positive infinity in a float parameter, once on entry.
 */
#include "statemachine/action/math/Infinity.h"

#include <limits>
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action::Math {

void Infinity::describe(NodeInfo<Infinity>& t) {
    t.base<StateAction>();
    t.field("store", &Infinity::store);
}

// It compares greater than every finite float, which suits a starting value for a minimum search.
void Infinity::OnEnter() { writeTo(this->store, std::numeric_limits<float>::infinity()); }

}  // namespace StateMachine::Action::Math

ENGINE_DESCRIBED(StateMachine::Action::Math::Infinity)
