#pragma once
// Writes the square root of `f` into `store` (NaN for a negative `f`).
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Sqrt : public EveryFrameAction {
public:
    static void describe(NodeInfo<Sqrt>& t);

    std::unique_ptr<FloatParameter> f = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
