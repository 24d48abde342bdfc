/*
 * Stores a vector with its direction kept and its length brought to 1, so (3, 4, 0) gives (0.6,
 * 0.8, 0).
 */
#include "statemachine/action/Normalize.h"

#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Normalize::describe(NodeInfo<Normalize>& t) {
    t.base<EveryFrameAction>();
    t.field("vector", &Normalize::vector);
    t.field("store", &Normalize::store);
}

void Normalize::Act() { writeTo(this->store, valueOf(vector).normalized()); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Normalize)
