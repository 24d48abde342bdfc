/*
 * Copies the current acceleration reading from the world's input into store.
 */
#include "statemachine/action/GetAcceleration.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void GetAcceleration::describe(NodeInfo<GetAcceleration>& t) {
    t.base<EveryFrameAction>();
    t.field("store", &GetAcceleration::store);
}

// The input is reached through the current world on each Act, so no reference is cached between
// calls.
void GetAcceleration::Act() { writeTo(store, engine::World::current().input().acceleration()); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::GetAcceleration)
