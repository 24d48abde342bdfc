#pragma once
// The fog density of the exponential modes (`density`). With `everyFrame` again at every step.
#include "statemachine/EveryFrameAction.h"
#include "statemachine/FloatParameter.h"

namespace StateMachine::Action {

class SetFogDensity : public EveryFrameAction {
public:
    static void describe(NodeInfo<SetFogDensity>& t);

    std::unique_ptr<FloatParameter> density = std::make_unique<FloatParameter>();

private:
    void Act() override;
};

}  // namespace StateMachine::Action
