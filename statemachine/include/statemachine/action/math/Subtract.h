/*
 * Takes two float inputs to one float output through Act, which is private here and so is reached
 * through the base class.
 */
#pragma once
// Writes `first` - `second` into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Subtract : public EveryFrameAction {
public:
    static void describe(NodeInfo<Subtract>& t);

    std::unique_ptr<FloatParameter> first = std::make_unique<FloatParameter>();
    // The amount taken away: `first` 5 and `second` 3 give 2, swapped they give -2.
    std::unique_ptr<FloatParameter> second = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
