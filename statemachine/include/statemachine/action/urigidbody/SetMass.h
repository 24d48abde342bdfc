#pragma once
// Sets the mass.
// With `everyFrame` again at every step.
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::URigidbody {

class SetMass : public RigidbodyAction {
public:
    static void describe(NodeInfo<SetMass>& t);

    std::unique_ptr<FloatParameter> mass = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
