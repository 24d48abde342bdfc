#pragma once
// How fog grows with distance: `mode` 1 linear, 2 exponential, 3 exponential squared; any
// other number leaves the mode as it is. With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"

namespace StateMachine::Action {

class SetFogMode : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetFogMode>& t);

    int mode = 3;

private:
    void Act() override;
};

}  // namespace StateMachine::Action
