/*
 * Resets the input axes of the current world once on entry and finishes straight away, so there is
 * no per-frame work to do.
 */
#include "statemachine/action/ResetInputAxes.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void ResetInputAxes::describe(NodeInfo<ResetInputAxes>& t) {
    t.base<StateAction>();
}

void ResetInputAxes::OnEnter() {
    engine::World::current().input().resetInputAxes();
    Finish();
}

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::ResetInputAxes)
