#pragma once
// Writes the body's velocity at `worldPoint` into `store`.
// With `everyFrame` again at every step.
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::URigidbody {

class GetPointVelocity : public RigidbodyAction {
public:
    static void describe(NodeInfo<GetPointVelocity>& t);

    std::unique_ptr<Vector3Parameter> worldPoint = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
