#pragma once
// Makes the body kinematic (moved by its transform, not by physics) or not.
// With `everyFrame` again at every step.
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/BoolParameter.h"

namespace StateMachine::Action::URigidbody {

class SetKinematic : public RigidbodyAction {
public:
    static void describe(NodeInfo<SetKinematic>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
