#pragma once
// Where linear fog is complete (`endDistance`). With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetFogEndDistance : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetFogEndDistance>& t);

    std::unique_ptr<FloatParameter> endDistance = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action
