#pragma once
// The number of touches on the screen, into `store`. With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/IntParameter.h"

namespace StateMachine::Action {

class GetTouchCount : public EveryFrameAction {
public:
    static void describe(NodeInfo<GetTouchCount>& t);

    std::unique_ptr<IntParameter> store = std::make_unique<IntParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action
