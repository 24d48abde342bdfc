#pragma once
// Clears the developer console; the game has none, so it only finishes.
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class ClearDeveloperConsole : public StateAction {
public:
    static void describe(NodeInfo<ClearDeveloperConsole>& t);


    void OnEnter() override;
};

}  // namespace StateMachine::Action
