#pragma once
// Writes `f` rounded down to a whole number, kept as a float, into `store`.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Floor : public EveryFrameAction {
public:
    static void describe(NodeInfo<Floor>& t);

    std::unique_ptr<FloatParameter> f = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
