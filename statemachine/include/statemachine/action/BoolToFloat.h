/*
 * Turns a flag into one of two numbers; the graph copy clones the four parameter fields, so
 * runners of one asset do not share them.
 */
#pragma once
// Writes `trueFloat` when `value` is true, else `falseFloat`, into `store` (floats).
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class BoolToFloat : public EveryFrameAction {
public:
    static void describe(NodeInfo<BoolToFloat>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    std::unique_ptr<FloatParameter> store = std::make_unique<FloatParameter>();
    // With 1.5 here and 0 in `falseFloat`, a true `value` puts 1.5 into `store` and a false one 0.
    std::unique_ptr<FloatParameter> trueFloat = std::make_unique<FloatParameter>();
    std::unique_ptr<FloatParameter> falseFloat = std::make_unique<FloatParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
