#pragma once
// Copies `value`'s value into `parameter` (both through their bindings) at entry and, with
// `everyFrame`, at every step.
#include "statemachine/ColorParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetColor : public StateAction {
public:
    static void describe(NodeInfo<SetColor>& t);

    std::unique_ptr<ColorParameter> parameter = std::make_unique<ColorParameter>();
    std::unique_ptr<ColorParameter> value = std::make_unique<ColorParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void copy();
};

}  // namespace StateMachine::Action
