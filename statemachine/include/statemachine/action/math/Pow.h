/*
 * Combines two float inputs into one float output; the work sits in Act, and its timing is left to
 * EveryFrameAction.
 */
#pragma once
// Writes `f` raised to `p` into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Pow : public EveryFrameAction {
public:
    static void describe(NodeInfo<Pow>& t);

    std::unique_ptr<FloatParameter> f = std::make_unique<FloatParameter>();
    // The exponent, so order matters: `f` 2 and `p` 3 give 8, swapped they give 9.
    std::unique_ptr<FloatParameter> p = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
