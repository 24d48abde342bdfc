/*
 * Runs Act once on entry if Prepare allows it, then finishes unless everyFrame is set; every
 * update runs Act again.
 */
#include "statemachine/EveryFrameAction.h"

#include "statemachine/NodeType.h"

namespace StateMachine {

void EveryFrameAction::describe(NodeInfo<EveryFrameAction>& t) {
    t.base<StateAction>();
    t.field("everyFrame", &EveryFrameAction::everyFrame);
}

void EveryFrameAction::OnEnter() {
    if (!Prepare()) return;
    Act();
    if (!everyFrame) Finish();
}

void EveryFrameAction::OnUpdate() { Act(); }

}  // namespace StateMachine
