/*
 * Asks the current platform to quit, handing it the current world, and then marks the action
 * finished without waiting for any result.
 */
#include "statemachine/action/Quit.h"

#include "engine/World.h"
#include "engine/platform/Platform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void Quit::describe(NodeInfo<Quit>& t) {
    t.base<StateAction>();
}

void Quit::OnEnter() {
    engine::platform::Platform::current().quit(engine::World::current());
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::Quit)
