#pragma once
// Copies `value`'s value into `parameter` (both through their bindings) at entry and, with
// `everyFrame`, at every step.
#include "statemachine/StringParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetString : public StateAction {
public:
    static void describe(NodeInfo<SetString>& t);

    std::unique_ptr<StringParameter> parameter = std::make_unique<StringParameter>();
    std::unique_ptr<StringParameter> value = std::make_unique<StringParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void copy();
};

}  // namespace StateMachine::Action
