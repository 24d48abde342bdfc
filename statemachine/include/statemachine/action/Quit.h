#pragma once
// Ends the app, then finishes.
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class Quit : public StateAction {
public:
    static void describe(NodeInfo<Quit>& t);

    void OnEnter() override;
};

}  // namespace StateMachine::Action
