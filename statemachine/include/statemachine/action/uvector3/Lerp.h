#pragma once
// At every step (nothing at entry) writes from + (to − from) × t into `store`, t being the last
// frame's duration times `smooth`, clamped to [0, 1]. Never finishes.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"
#include "statemachine/Vector3Parameter.h"

namespace StateMachine::Action::UVector3 {

class Lerp : public StateAction {
public:
    static void describe(NodeInfo<Lerp>& t);

    std::unique_ptr<Vector3Parameter> from = std::make_unique<Vector3Parameter>();
    std::unique_ptr<Vector3Parameter> to = std::make_unique<Vector3Parameter>();
    std::unique_ptr<FloatParameter> smooth = std::make_unique<FloatParameter>();
    std::unique_ptr<Vector3Parameter> store = std::make_unique<Vector3Parameter>();

    void OnUpdate() override;
};

}  // namespace StateMachine::Action::UVector3
