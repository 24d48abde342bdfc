#pragma once
// The game's time scale (1 normal, 0 frozen; below 0 counts as 0), at entry. Does not finish;
// the runner's steps go on while game time stands still, since frames do.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetTimeScale : public StateAction {
public:
    static void describe(NodeInfo<SetTimeScale>& t);

    std::unique_ptr<FloatParameter> timeScale = std::make_unique<FloatParameter>();

    void OnEnter() override;
};

}  // namespace StateMachine::Action
