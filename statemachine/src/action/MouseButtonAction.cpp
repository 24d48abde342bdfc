/*
 * Asks Query about the chosen button on each update and stores the answer. A false answer is
 * written too, so the field drops back once the query no longer holds.
 */
#include "statemachine/action/MouseButtonAction.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "statemachine/NodeType.h"
#include "FieldReads.h"

namespace StateMachine::Action {

void MouseButtonAction::describe(NodeInfo<MouseButtonAction>& t) {
    t.base<StateAction>();
    t.field("button", &MouseButtonAction::button);
    t.field("store", &MouseButtonAction::store);
}

void MouseButtonAction::OnUpdate() { writeTo(store, Query(engine::World::current().input(), valueOf(button))); }

}  // namespace StateMachine::Action

ENGINE_DESCRIBED(StateMachine::Action::MouseButtonAction)
