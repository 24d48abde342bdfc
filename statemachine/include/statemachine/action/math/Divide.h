#pragma once
// Writes `first` / `second` into `store`, by float division: a zero `second` gives an
// infinity, or NaN for 0 / 0.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Divide : public EveryFrameAction {
public:
    static void describe(NodeInfo<Divide>& t);

    std::unique_ptr<FloatParameter> first = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> second = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
