/*
 * Passes the state flag to the current platform's run-in-background setting on entry and finishes;
 * nothing here restores the earlier setting when the state is left.
 */
#include "statemachine/action/RunInBackground.h"

#include "engine/platform/Platform.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void RunInBackground::describe(NodeInfo<RunInBackground>& t) {
    t.base<StateAction>();
    t.field("state", &RunInBackground::state);
}

void RunInBackground::OnEnter() {
    engine::platform::Platform::current().setRunInBackground(valueOf(state));
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::RunInBackground)
