#pragma once
// Writes `value` x the last frame's scaled duration into `store` at entry and at every step,
// whatever `everyFrame` says; never finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class PerSecond : public StateAction {
public:
    static void describe(NodeInfo<PerSecond>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace StateMachine::Action
