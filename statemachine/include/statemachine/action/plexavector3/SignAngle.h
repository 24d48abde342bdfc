#pragma once
// Writes the signed angle from `from` to `to` about `up`, in radians, into `store`: negative when
// from × to points away from `up`. A `to` of (0, 0, 0) writes 0 and keeps the action running, so it
// recomputes at every step; otherwise it finishes unless `everyFrame`.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::PlexaVector3 {

class SignAngle : public StateAction {
public:
    static void describe(NodeInfo<SignAngle>& t);

    std::unique_ptr<Vector3Parameter> from = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> to = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> up = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();
    bool everyFrame = false;

    void OnEnter() override;
    void OnUpdate() override;

private:
    // False when `to` was zero.
    bool measure();
};

}  // namespace StateMachine::Action::PlexaVector3
