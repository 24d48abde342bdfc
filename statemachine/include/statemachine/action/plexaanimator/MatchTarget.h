#pragma once
// Asks the animator to bring `bodyPart` to `matchPosition` and the rotation of the Euler
// angles `matchRotation` between the two normalized times of the current state, with per-axis
// position weights and a rotation weight; asked again at every step. Never finishes.
#include "statemachine/action/plexaanimator/AnimatorAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/Vector3Parameter.h"
#include "engine/anim/Avatar.h"

namespace StateMachine::Action::PlexaAnimator {

class MatchTarget : public AnimatorAction {
public:
    static void describe(NodeInfo<MatchTarget>& t);

    engine::AvatarTarget bodyPart = engine::AvatarTarget::Root;
    std::unique_ptr<Vector3Parameter> matchPosition = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> matchRotation = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> positionWeight = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> rotationWeight = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> startNormalizedTime = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> targetNormalizedTime = std::make_unique<FloatParameter>();

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply() override;
};

}  // namespace StateMachine::Action::PlexaAnimator
