#pragma once
// Adds `force` through the world point `position`.
// Once per entry: with `everyFrame` it would repeat at each physics step, a hook the runner never calls.
#include "engine/physics/Rigidbody.h"
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::URigidbody {

class AddForceAtPosition : public RigidbodyAction {
public:
    static void describe(NodeInfo<AddForceAtPosition>& t);

    std::unique_ptr<Vector3Parameter> force = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    engine::ForceMode mode = engine::ForceMode::Force;
    bool everyFrame = false;

    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
