#pragma once
// Writes the power of two nearest to `value` into `store`: 1 for values up to 1, and the
// larger power when `value` lies exactly between two.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action::Math {

class ClosestPowerOfTwo : public EveryFrameAction {
public:
    static void describe(NodeInfo<ClosestPowerOfTwo>& t);

    std::unique_ptr<IntParameter> value = std::make_unique<IntParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
