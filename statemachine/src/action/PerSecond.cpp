/*
 * Scales value by the frame time and stores the product, so 3 at a frame time of 0.02 stores 0.06.
 * Each run overwrites the store and does not add to it.
 */
#include "statemachine/action/PerSecond.h"

#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void PerSecond::describe(NodeInfo<PerSecond>& t) {
    t.base<StateAction>();
    t.field("value", &PerSecond::value);
    t.field("store", &PerSecond::store);
    t.field("everyFrame", &PerSecond::everyFrame);
}

void PerSecond::OnEnter() { OnUpdate(); }

void PerSecond::OnUpdate() { writeTo(this->store, valueOf(value) * static_cast<float>(engine::Time::deltaTime())); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::PerSecond)
