#pragma once
// Writes `f` rounded up into the integer `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action::Math {

class CeilToInt : public EveryFrameAction {
public:
    static void describe(NodeInfo<CeilToInt>& t);

    std::unique_ptr<FloatParameter> f = std::make_unique<FloatParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
