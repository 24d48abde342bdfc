#pragma once
// The launch velocity that carries a throw from `start` to `target` in `time` seconds under the
// physics gravity, without drag, into `store`. The target is first pushed `multiplier` further
// out along the line from `start` and written back, so every entry pushes it again. Works at
// entry only; finishes unless `everyFrame`.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::URigidbody {

class GetTrajectoryVelocity : public StateAction {
public:
    static void describe(NodeInfo<GetTrajectoryVelocity>& t);

    std::unique_ptr<Vector3Parameter> start = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> target = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> time = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> multiplier = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();
    bool everyFrame = false;

    void OnEnter() override;
};

}  // namespace StateMachine::Action::URigidbody
