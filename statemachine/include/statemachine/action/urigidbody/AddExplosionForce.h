#pragma once
// Pushes the body away from a blast of strength `explosionForce` at `position`, fading to nothing at
// `radius`, its centre lowered by `upwardsModifier`.
// Once per entry: with `everyFrame` it would repeat at each physics step, a hook the runner never calls.
#include "engine/physics/Rigidbody.h"
#include "statemachine/action/urigidbody/RigidbodyAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::URigidbody {

class AddExplosionForce : public RigidbodyAction {
public:
    static void describe(NodeInfo<AddExplosionForce>& t);

    std::unique_ptr<FloatParameter> explosionForce = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> position = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> radius = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> upwardsModifier = std::make_unique<FloatParameter>();
    engine::ForceMode mode = engine::ForceMode::Force;
    bool everyFrame = false;

    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::URigidbody
