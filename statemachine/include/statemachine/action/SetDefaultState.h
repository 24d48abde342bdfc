#pragma once
// Sends the chosen runner back to its default state at every entry.
#include "statemachine/action/RunnerAction.h"

namespace StateMachine::Action {

class SetDefaultState : public RunnerAction {
public:
    static void describe(NodeInfo<SetDefaultState>& t);

protected:
    void act(StateMachineBehaviour& runner) override;
};

}  // namespace StateMachine::Action
