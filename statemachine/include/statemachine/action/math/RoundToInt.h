#pragma once
// Writes `value` rounded to the nearest integer, halves to the even neighbour (2.5 gives 2,
// 3.5 gives 4), into the integer `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action::Math {

class RoundToInt : public EveryFrameAction {
public:
    static void describe(NodeInfo<RoundToInt>& t);

    std::unique_ptr<FloatParameter> value = std::make_unique<FloatParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
