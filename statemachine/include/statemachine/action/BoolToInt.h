/*
 * Maps a flag to an integer held in a parameter, so the two results need not be 1 and 0.
 */
#pragma once
// Writes `trueInt` when `value` is true, else `falseInt`, into `store` (integers).
#include "statemachine/BoolParameter.h"
#include "statemachine/EveryFrameAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action {

class BoolToInt : public EveryFrameAction {
public:
    static void describe(NodeInfo<BoolToInt>& t);

    std::unique_ptr<BoolParameter> value = std::make_unique<BoolParameter>();
    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();
    // With 5 here and 2 in `falseInt`, a run while `value` is true stores 5, and a later run after
    // it turns false stores 2.
    std::unique_ptr<IntParameter> trueInt = std::make_unique<IntParameter>();
    std::unique_ptr<IntParameter> falseInt = std::make_unique<IntParameter>();


private:
    void Act() override;
};

}  // namespace StateMachine::Action
