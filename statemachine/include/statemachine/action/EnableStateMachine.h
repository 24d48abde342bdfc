#pragma once
// Prepares the chosen runner if it is not yet and unpauses it, at every entry.
#include "statemachine/action/RunnerAction.h"

namespace StateMachine::Action {

class EnableStateMachine : public RunnerAction {
public:
    static void describe(NodeInfo<EnableStateMachine>& t);

protected:
    void act(StateMachineBehaviour& runner) override;
};

}  // namespace StateMachine::Action
