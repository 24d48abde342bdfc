/*
 * Draws the next value from the shared random stream "graph-values" on each Act and writes it to
 * the store.
 */
#include "statemachine/action/UnitValue.h"

#include "engine/Random.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void UnitValue::describe(NodeInfo<UnitValue>& t) {
    t.base<EveryFrameAction>();
    t.field("store", &UnitValue::store);
}

void UnitValue::Act() { writeTo(this->store, engine::Random::stream("graph-values").value()); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::UnitValue)
