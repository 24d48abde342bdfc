#pragma once
// Copies `value`'s value into `parameter` (both through their bindings) at entry and, with
// `everyFrame`, at every step.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetFloat : public StateAction {
public:
    static void describe(NodeInfo<SetFloat>& t);

    std::unique_ptr<FloatParameter> parameter = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void copy();
};

}  // namespace StateMachine::Action
