#pragma once
// A debugging pause; the game has none, so it only finishes.
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class Break : public StateAction {
public:
    static void describe(NodeInfo<Break>& t);


    void OnEnter() override;
};

}  // namespace StateMachine::Action
