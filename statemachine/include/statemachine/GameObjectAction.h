#pragma once
// Base of actions that work on a scene object given by the `gameObject` field. Derived actions
// call GameObjectAction::OnEnter first and stop when it has disabled them.
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine {

class GameObjectAction : public StateAction {
public:
    static void describe(NodeInfo<GameObjectAction>& t);

    std::unique_ptr<ObjectParameter> gameObject = std::make_unique<ObjectParameter>();

    // Disables the action with a warning when the object is none.
    void OnEnter() override;

protected:
    GameObjectAction() = default;
};

}  // namespace StateMachine
