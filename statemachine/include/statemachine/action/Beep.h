#pragma once
// Finishes and does nothing else.
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class Beep : public StateAction {
public:
    static void describe(NodeInfo<Beep>& t);


    void OnEnter() override;
};

}  // namespace StateMachine::Action
