#pragma once
// Sets the angular drag.
// With `everyFrame` again at every step.
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::URigidbody {

class SetAngularDrag : public RigidbodyAction {
public:
    static void describe(NodeInfo<SetAngularDrag>& t);

    std::unique_ptr<FloatParameter> angularDrag = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
