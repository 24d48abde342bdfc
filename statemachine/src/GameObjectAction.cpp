/*
 * Checks at entry that the action has a game object to work on, and disables it with a warning if
 * not.
 */
#include "statemachine/GameObjectAction.h"

#include "engine/Log.h"
#include "statemachine/StateMachine.h"
#include "statemachine/NodeType.h"

namespace StateMachine {

void GameObjectAction::describe(NodeInfo<GameObjectAction>& t) {
    t.base<StateAction>();
    t.field("gameObject", &GameObjectAction::gameObject);
}

void GameObjectAction::OnEnter() {
    // A missing parameter and one without an object are treated alike.
    if (gameObject && gameObject->Value()) return;
    // Derived entries test this flag after calling the base, as EveryFrameObjectAction does.
    enabled = false;
    ELOG_WARN("[{}]GameObject paramter in action {} is null. If you assigned the parameter in the same state, create a "
              "new state, transition to it and execute this action. Action disabled!",
              stateMachine ? stateMachine->name : std::string(), FullTypeName());
}

}  // namespace StateMachine
