#pragma once
// Resets every input axis to 0 for the current frame, then finishes.
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class ResetInputAxes : public StateAction {
public:
    static void describe(NodeInfo<ResetInputAxes>& t);

    void OnEnter() override;
};

}  // namespace StateMachine::Action
