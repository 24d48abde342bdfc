#pragma once
// At every entry pauses the chosen runner (`pause` true) or disables its component (false).
#include "statemachine/action/RunnerAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action {

class DisableStateMachine : public RunnerAction {
public:
    static void describe(NodeInfo<DisableStateMachine>& t);
    std::unique_ptr<BoolParameter> pause = std::make_unique<BoolParameter>();
protected:
    void act(StateMachineBehaviour& runner) override;
};

}  // namespace StateMachine::Action
