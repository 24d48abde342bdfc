#pragma once
// Copies `value`'s value into `parameter` (both through their bindings) at entry and, with
// `everyFrame`, at every step.
#include "statemachine/IntParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetInt : public StateAction {
public:
    static void describe(NodeInfo<SetInt>& t);

    std::unique_ptr<IntParameter> parameter = std::make_unique<IntParameter>();
    std::unique_ptr<IntParameter> value = std::make_unique<IntParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void copy();
};

}  // namespace StateMachine::Action
