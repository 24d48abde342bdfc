#pragma once
// Copies `value`'s value into `parameter` (both through their bindings) at entry and, with
// `everyFrame`, at every step.
#include "statemachine/Vector3Parameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetVector3 : public StateAction {
public:
    static void describe(NodeInfo<SetVector3>& t);

    std::unique_ptr<Vector3Parameter> parameter = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> value = std::make_unique<Vector3Parameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void copy();
};

}  // namespace StateMachine::Action
