#pragma once
// Writes whether `a` and `b` are approximately equal (the comparers' rule) into the bool
// `store`.
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action::Math {

class Approximately : public EveryFrameAction {
public:
    static void describe(NodeInfo<Approximately>& t);

    std::unique_ptr<FloatParameter> a = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> b = std::make_unique<FloatParameter>();
    std::unique_ptr<BoolParameter> store = std::make_unique<BoolParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action::Math
