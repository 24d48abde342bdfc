#pragma once
// Copies `value`'s value into `parameter` (both through their bindings) at entry and, with
// `everyFrame`, at every step.
#include "statemachine/Vector2Parameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action {

class SetVector2 : public StateAction {
public:
    static void describe(NodeInfo<SetVector2>& t);

    std::unique_ptr<Vector2Parameter> parameter = std::make_unique<Vector2Parameter>();
    std::unique_ptr<Vector2Parameter> value = std::make_unique<Vector2Parameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void copy();
};

}  // namespace StateMachine::Action
