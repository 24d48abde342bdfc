#pragma once
// Writes the arc sine of `f` in radians into `store` (NaN outside [-1, 1]).
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Asin : public EveryFrameAction {
public:
    static void describe(NodeInfo<Asin>& t);

    std::unique_ptr<FloatParameter> f = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
