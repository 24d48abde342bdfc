#pragma once
// Writes a uniform random number between 0 and 1 into `store` (stream "graph-values").
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class UnitValue : public EveryFrameAction {
public:
    static void describe(NodeInfo<UnitValue>& t);

    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
