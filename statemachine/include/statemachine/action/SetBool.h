#pragma once
// Copies `value`'s value into `parameter` (both through their bindings) at entry and, with
// `everyFrame`, at every step.
#include "statemachine/BoolParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetBool : public StateAction {
public:
    static void describe(NodeInfo<SetBool>& t);

    std::unique_ptr<BoolParameter> parameter = std::make_unique<BoolParameter>();
    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void copy();
};

}  // namespace StateMachine::Action
