#pragma once
// Sets the body's velocity.
// Once per entry: with `everyFrame` it would repeat at each physics step, a hook the runner never calls.
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::URigidbody {

class SetVelocity : public RigidbodyAction {
public:
    static void describe(NodeInfo<SetVelocity>& t);

    std::unique_ptr<Vector3Parameter> velocity = std::make_unique<Vector3Parameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
