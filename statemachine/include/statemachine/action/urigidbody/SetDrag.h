#pragma once
// Sets the linear drag.
// With `everyFrame` again at every step.
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::URigidbody {

class SetDrag : public RigidbodyAction {
public:
    static void describe(NodeInfo<SetDrag>& t);

    std::unique_ptr<FloatParameter> drag = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
