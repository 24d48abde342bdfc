#pragma once
// Copies `value`'s value into `parameter` (both through their bindings) at entry and, with
// `everyFrame`, at every step.
#include "statemachine/ObjectParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetObject : public StateAction {
public:
    static void describe(NodeInfo<SetObject>& t);

    std::unique_ptr<ObjectParameter> parameter = std::make_unique<ObjectParameter>();
    std::unique_ptr<ObjectParameter> value = std::make_unique<ObjectParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void copy();
};

}  // namespace StateMachine::Action
