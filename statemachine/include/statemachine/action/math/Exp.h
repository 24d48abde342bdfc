/*
 * Natural exponential as a state-machine action, with input and result in parameters it owns.
 */
#pragma once
// Writes e raised to `power` into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Exp : public EveryFrameAction {
public:
    static void describe(NodeInfo<Exp>& t);

    // 0 gives 1; above about 88.7 the result exceeds the float range.
    std::unique_ptr<FloatParameter> power = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
