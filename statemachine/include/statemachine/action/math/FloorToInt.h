/*
 * Float-to-integer conversion as a state-machine action, run through the base class's virtual Act.
 */
#pragma once
// Writes `f` rounded down into the integer `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action::Math {

class FloorToInt : public EveryFrameAction {
public:
    static void describe(NodeInfo<FloorToInt>& t);

    std::unique_ptr<FloatParameter> f = std::make_unique<FloatParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();


private:
    // Rounding goes towards negative infinity: -2.5 gives -3, where a plain cast would give -2.
    void Act() override;
};

}  // namespace StateMachine::Action::Math
