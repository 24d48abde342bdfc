/*
 * Sets the time scale of the current world's clock once, on entering the state; a disabled action
 * leaves the clock alone.
 */
#include "statemachine/action/SetTimeScale.h"

#include "engine/Clock.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void SetTimeScale::describe(NodeInfo<SetTimeScale>& t) {
    t.base<StateAction>();
    t.field("timeScale", &SetTimeScale::timeScale);
}

void SetTimeScale::OnEnter() {
    if (enabled) engine::World::current().clock().setTimeScale(valueOf(timeScale));
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::SetTimeScale)
