#pragma once
// At every step (nothing at entry, never finishes): `store` = `from` + (`to` - `from`) x t, with
// t the last frame's scaled duration, times `speed` when that field holds a parameter, clamped to
// [0, 1]. Bound to the parameter `from` reads, `store` closes the fraction t of the gap per step.
#include "statemachine/FloatParameter.h"
#include "statemachine/StateAction.h"

namespace StateMachine::Action::Math {

class Lerp : public StateAction {
public:
    static void describe(NodeInfo<Lerp>& t);

    std::unique_ptr<FloatParameter> from = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> to = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();

    void OnUpdate() override;
};

}  // namespace StateMachine::Action::Math
