#pragma once
// Where linear fog begins (`startDistance`). With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetFogStartDistance : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetFogStartDistance>& t);

    std::unique_ptr<FloatParameter> startDistance = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action
