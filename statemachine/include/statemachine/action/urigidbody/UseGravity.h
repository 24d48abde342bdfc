#pragma once
// Lets gravity act on the body or not.
// With `everyFrame` again at every step.
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action::URigidbody {

class UseGravity : public RigidbodyAction {
public:
    static void describe(NodeInfo<UseGravity>& t);

    std::unique_ptr<BoolParameter> useGravity = std::make_unique<BoolParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
