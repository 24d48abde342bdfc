#pragma once
// Writes how fast `gameObject` must turn to face `target` within `responseTime` seconds into
// `store`: the signed level angle (radians) from its forward direction to the target, over
// `responseTime`; 0 for a target straight above or below. With `everyFrame` again at every step.
#include "statemachine/FloatParameter.h"
#include "statemachine/GameObjectAction.h"
#include "statemachine/ObjectParameter.h"

namespace StateMachine::Action::PlexaTransform {

class GetAngularVelocity : public GameObjectAction {
public:
    static void describe(NodeInfo<GetAngularVelocity>& t);

    std::unique_ptr<ObjectParameter> target = std::make_unique<ObjectParameter>();
    std::unique_ptr<FloatParameter> responseTime = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void measure();
};

}  // namespace StateMachine::Action::PlexaTransform
