#pragma once
// Writes a uniform random number between `min` and `max` into `store` (stream "graph-values").
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class Range : public EveryFrameAction {
public:
    static void describe(NodeInfo<Range>& t);

    std::unique_ptr<FloatParameter> min = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> max = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
