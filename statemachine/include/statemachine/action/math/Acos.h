#pragma once
// Writes the arc cosine of `f` in radians into `store` (NaN outside [-1, 1]).
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Acos : public EveryFrameAction {
public:
    static void describe(NodeInfo<Acos>& t);

    std::unique_ptr<FloatParameter> f = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
