#pragma once
// The fade speed of lens flares (`speed`). With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetFlareFadeSpeed : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetFlareFadeSpeed>& t);

    std::unique_ptr<FloatParameter> speed = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action
